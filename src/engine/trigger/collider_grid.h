// A uniform grid that finds the colliders which overlap a figure. It is built anew for every pass.
//
// Each collider is filed once, in the cell of its centre, and a search reaches as much further as
// the largest collider is wide. Cells lie row by row in one array, so a row is searched in one sweep.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/trigger/figure.h"

class Collider;

class ColliderGrid {
public:
    void Clear() { _added.clear(); }
    void Add(Collider& collider, const Figure& figure) { _added.push_back({figure, &collider}); }
    /// Call between the last `Add` and the first `Search`.
    void Build();

    /// Writes the colliders that overlap `figure` to `found`, which must have room for all that
    /// were added, and returns the end of what it wrote.
    Collider** Search(const Figure& figure, Collider** found) const;

private:
    struct Body {
        Figure figure;
        Collider* collider = nullptr;
    };

    /// A point outside the grid belongs to the nearest cell.
    Vec2Int CellOf(Vec2 point) const;
    size_t IndexOf(Vec2Int cell) const { return static_cast<size_t>(cell.y * _cells.x + cell.x); }

    std::vector<Body> _added;
    std::vector<Body> _bodies;      // by cell
    std::vector<uint32_t> _starts;  // of each cell in `_bodies`, and the end of the last
    Vec2 _origin{};
    Vec2Int _cells{1};
    Vec2 _reach{};
};
