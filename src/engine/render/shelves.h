// Places rectangles on a square page row by row, each row as tall as the tallest in it.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/math/math.h"

class Shelves {
public:
    explicit Shelves(int side) : _side(side) {}

    /// The top left of a new rectangle of `size`, or nothing when the page has no room left for it.
    std::optional<Vec2Int> Place(Vec2Int size) {
        if (_cursor.x + size.x > _side) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
        if (_cursor.y + size.y > _side) return std::nullopt;
        const Vec2Int at = _cursor;
        _cursor.x += size.x;
        _rowHeight = std::max(_rowHeight, size.y);
        return at;
    }
    /// The rows taken so far.
    int Height() const { return _cursor.y + _rowHeight; }
    /// The page is empty again.
    void Clear() { *this = Shelves(_side); }

private:
    int _side;
    Vec2Int _cursor{};  // where the next rectangle goes in the last row
    int _rowHeight = 0;
};
