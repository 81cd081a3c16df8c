// The nine places in a rectangle that something smaller can keep to.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/math/math.h"

// clang-format off
NAMED_ENUM(Alignment, UpperLeft,  UpperCenter,  UpperRight,
                      MiddleLeft, MiddleCenter, MiddleRight,
                      LowerLeft,  LowerCenter,  LowerRight);
// clang-format on

/// From (0, 0) at the lower left to (1, 1) at the upper right.
constexpr Vec2 ShareOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}
