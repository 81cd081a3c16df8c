#include "engine/trigger/figure.h"

#include <cmath>

namespace {

/// Whether the shadows that two boxes cast along `direction` meet.
bool ShadowsMeet(const Figure& a, const Figure& b, Vec2 direction) {
    const auto shadow = [&](Vec2 v) { return std::abs(v.x * direction.y - v.y * direction.x); };
    return shadow(b.center - a.center) <=
           shadow(a.halfX) + shadow(a.halfY) + shadow(b.halfX) + shadow(b.halfY);
}

bool BoxesOverlap(const Figure& a, const Figure& b) {
    return ShadowsMeet(a, b, a.halfX) && ShadowsMeet(a, b, a.halfY) && ShadowsMeet(a, b, b.halfX) &&
           ShadowsMeet(a, b, b.halfY);
}

/// The side runs from `middle - half` to `middle + half`.
bool TouchesSide(const Figure& circle, Vec2 middle, Vec2 half) {
    const Vec2 gap = circle.center - middle;
    const float lengthSquared = glm::dot(half, half);
    const float along = lengthSquared > 0 ? glm::clamp(glm::dot(gap, half) / lengthSquared, -1.f, 1.f) : 0;
    const Vec2 miss = gap - half * along;
    return glm::dot(miss, miss) <= circle.radius * circle.radius;
}

bool BoxOverlapsCircle(const Figure& box, const Figure& circle) {
    return TouchesSide(circle, box.center + box.halfX, box.halfY) ||
           TouchesSide(circle, box.center - box.halfX, box.halfY) ||
           TouchesSide(circle, box.center + box.halfY, box.halfX) ||
           TouchesSide(circle, box.center - box.halfY, box.halfX) ||
           (box.halfX.x * box.halfY.y != box.halfX.y * box.halfY.x &&
            BoxesOverlap(box, Figure::Box(circle.center, {0, 0}, {0, 0})));
}

}  // namespace

bool Figure::OverlapsWithBox(const Figure& other) const {
    // Besides being quick, this settles boxes that are too flat to have sides to look along.
    const Vec2 gap = glm::abs(other.center - center);
    const Vec2 reach = Extent() + other.Extent();
    if (!(gap.x <= reach.x && gap.y <= reach.y)) return false;

    if (isBox && other.isBox) return BoxesOverlap(*this, other);
    return isBox ? BoxOverlapsCircle(*this, other) : BoxOverlapsCircle(other, *this);
}
