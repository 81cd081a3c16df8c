// The constant and the helpers that the whole combat framework shares.
#pragma once

#include <algorithm>
#include <vector>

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

/// Advances `timer`; true when that reaches `interval`, and the timer then starts again from 0. The
/// remainder is dropped, so a period rounds up to whole frames.
inline bool Elapse(float& timer, float dt, float interval) {
    timer += dt;
    if (timer < interval) return false;
    timer = 0;
    return true;
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

}  // namespace Utils

template <class Flags>
constexpr bool HasFlag(Flags set, Flags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// Reserved for authoring tools.
class EditorUtil {};

}  // namespace TD
