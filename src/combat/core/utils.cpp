/*
 * Turns a direction in the xy plane into a rotation about z.
 */
#include "combat/core/utils.h"

#include <cmath>

Quat TD::Utils::RotateToDirection(Vec3 direction, float scaleX) {
    const float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    // For direction (-1, 0) plain art turns 180 degrees, while mirrored art gets 360 and so stays
    // as drawn.
    return RotationZ(scaleX < 0 ? angle + 180 : angle);
}
