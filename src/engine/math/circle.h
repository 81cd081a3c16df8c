// Evenly spaced points of a circle.
#pragma once

#include <cmath>

#include "engine/math/math.h"

/// Point `index` of `count`, counter-clockwise from (1, 0).
inline Vec2 OnUnitCircle(int index, int count) {
    const float radians = 360.f / static_cast<float>(count) * static_cast<float>(index) * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}
