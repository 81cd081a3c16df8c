// A circle or a box as it lies in the world, and whether two of them overlap.
#pragma once

#include "engine/math/math.h"

struct Figure {
    Vec2 center{};
    float radius = 0;  // of a circle
    bool isBox = false;
    /// From a box's centre to the middles of two neighbouring sides. They need not be at right
    /// angles: a turned box under an unevenly scaled parent is sheared.
    Vec2 halfX{};
    Vec2 halfY{};

    static Figure Circle(Vec2 center, float radius) { return {center, radius}; }
    static Figure Box(Vec2 center, Vec2 halfX, Vec2 halfY) { return {center, 0, true, halfX, halfY}; }

    /// Half the size of the upright rectangle that holds the figure.
    Vec2 Extent() const { return glm::abs(halfX) + glm::abs(halfY) + radius; }

    /// Touching counts.
    bool Overlaps(const Figure& other) const {
        if (isBox || other.isBox) return OverlapsWithBox(other);
        const Vec2 gap = other.center - center;
        const float reach = radius + other.radius;
        return glm::dot(gap, gap) <= reach * reach;
    }

private:
    bool OverlapsWithBox(const Figure& other) const;
};
