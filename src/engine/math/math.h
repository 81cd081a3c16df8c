// The vector, colour and rectangle types of the whole game, and the few functions on them that
// glm lacks. Angles are degrees unless a name says otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// glm leaves a default-made vector undefined: give members an initialiser, `Vec2 _size{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Axis-aligned, with (x, y) at its lower left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The lower and left edges are inside, the upper and right ones outside.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A placement in space: where a frame's three unit axes and its origin end up.
struct Affine {
    Vec3 xAxis{1, 0, 0};
    Vec3 yAxis{0, 1, 0};
    Vec3 zAxis{0, 0, 1};
    Vec3 origin{0};

    static Affine From(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Vector(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    Vec3 Point(Vec3 p) const { return Vector(p) + origin; }

    /// `local` first, then this.
    Affine operator*(const Affine& local) const {
        return {Vector(local.xAxis), Vector(local.yAxis), Vector(local.zAxis), Point(local.origin)};
    }
};

/// Not clamped: `t` outside 0 to 1 extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// A step from `from` towards `to` that never passes it.
template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// Drops the fraction. Values out of range stop at the limits, and NaN gives 0.
int TruncateToInt(double value);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// A counter-clockwise turn in the plane of the screen.
Quat RotationZ(float degrees);
