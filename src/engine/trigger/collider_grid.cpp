#include "engine/trigger/collider_grid.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float kCellSize = 1;
/// The grid ends this far from the origin, so that one stray body cannot make it huge.
constexpr float kWorldExtent = 64;
/// Keeps rounding from hiding a body that just touches.
constexpr float kSlack = 0.001f;

/// Unlike `std::clamp`, turns NaN into `low`.
float Confine(float value, float low, float high) {
    return std::min(std::max(low, value), high);
}

Vec2 Confine(Vec2 point, Vec2 low, Vec2 high) {
    return {Confine(point.x, low.x, high.x), Confine(point.y, low.y, high.y)};
}

}  // namespace

void ColliderGrid::Build() {
    Vec2 low(kWorldExtent);
    Vec2 high(-kWorldExtent);
    _reach = Vec2(0);
    for (const Body& body : _added) {
        const Vec2 center = Confine(body.figure.center, Vec2(-kWorldExtent), Vec2(kWorldExtent));
        low = glm::min(low, center);
        high = glm::max(high, center);
        _reach = glm::max(_reach, body.figure.Extent());
    }
    _origin = low;
    _cells = Vec2Int(glm::max(high - low, 0.f) / kCellSize) + 1;

    // A counting sort: each cell's count becomes its end, and filing from the back leaves its start.
    _starts.assign(static_cast<size_t>(_cells.x * _cells.y) + 1, 0);
    for (const Body& body : _added) ++_starts[IndexOf(CellOf(body.figure.center))];
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
    _bodies.resize(_added.size());
    for (const Body& body : _added) _bodies[--_starts[IndexOf(CellOf(body.figure.center))]] = body;
}

Collider** ColliderGrid::Search(const Figure& figure, Collider** found) const {
    const Vec2 reach = figure.Extent() + _reach + kSlack;
    const Vec2Int first = CellOf(figure.center - reach);
    const Vec2Int last = CellOf(figure.center + reach);
    for (int row = first.y; row <= last.y; ++row) {
        const uint32_t end = _starts[IndexOf({last.x, row}) + 1];
        for (uint32_t i = _starts[IndexOf({first.x, row})]; i < end; ++i) {
            // Hits and misses are about even, so a branch here would be mispredicted half the time.
            *found = _bodies[i].collider;
            found += figure.Overlaps(_bodies[i].figure);
        }
    }
    return found;
}

Vec2Int ColliderGrid::CellOf(Vec2 point) const {
    return Confine((point - _origin) / kCellSize, Vec2(0), Vec2(_cells - 1));
}
