// The constant and the helpers that the whole combat framework shares.
#pragma once

#include "engine/math/math.h"

namespace TD {

namespace Define {

/// World units a second for each point of speed or force.
inline constexpr float GlobalSpeedScale = 0.05f;

}  // namespace Define

namespace Utils {

/// Turns art that points along +x towards `direction`. Mirrored art, with a negative `scaleX`, gets
/// half a turn more.
Quat RotateToDirection(Vec3 direction, float scaleX);

}  // namespace Utils

template <class Flags>
constexpr bool HasFlag(Flags set, Flags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// Reserved for authoring tools.
class EditorUtil {};

}  // namespace TD
