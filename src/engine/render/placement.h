// A flat placement: how a drawing's own coordinates land on a plane.
#pragma once

#include <optional>

#include "engine/math/math.h"

struct Placement {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// `affine` as seen along z.
    static Placement Of(const Affine& affine) {
        return {Vec2(affine.xAxis), Vec2(affine.yAxis), Vec2(affine.origin)};
    }
    static Placement At(Vec2 origin, float scale = 1) { return {{scale, 0}, {0, scale}, origin}; }

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

    /// The point that lands on `p`; none when the placement is scaled to nothing.
    std::optional<Vec2> Unplace(Vec2 p) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return std::nullopt;
        const Vec2 v = p - origin;
        return Vec2(v.x * yAxis.y - v.y * yAxis.x, xAxis.x * v.y - xAxis.y * v.x) / area;
    }

    /// The smallest upright rectangle around the placed `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Point(rect.Center());
        const Vec2 extent = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) * 0.5f;
        return Rect::Between(center - extent, center + extent);
    }

    /// The larger of the two axes' scales.
    float MaxScale() const { return glm::max(glm::length(xAxis), glm::length(yAxis)); }

    /// `local` first, then this.
    Placement operator*(const Placement& local) const {
        return {Vector(local.xAxis), Vector(local.yAxis), Point(local.origin)};
    }
};
