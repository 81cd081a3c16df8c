// Keeping a point inside a rectangle that margins may have turned inside out.
#pragma once

#include "engine/math/math.h"

namespace TD {

/// On each axis: `low` for a value below it, or else `high` for one above that.
inline Vec2 ClampLowFirst(Vec2 point, Vec2 low, Vec2 high) {
    const auto clamp = [](float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    };
    return {clamp(point.x, low.x, high.x), clamp(point.y, low.y, high.y)};
}

}  // namespace TD
