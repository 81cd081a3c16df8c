// How followers decide that something has not moved.
#pragma once

#include "engine/math/math.h"

inline bool IsSamePlace(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}
