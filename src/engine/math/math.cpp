/*
 * Reads colours from text, builds placements and converts between Euler angles and quaternions.
 * `FromEuler` and `ToEuler` must keep to the same order of turns, since the matrix entries that
 * `ToEuler` reads follow from it.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace {

float WrapDegrees(float radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = radians * kRadToDeg;
    // -90 becomes 270, but a hair below 0 becomes 0 rather than nearly 360.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // "#f80" has one digit a channel, each divided by 15, which gives 1, 0.533 and 0; alpha stays
    // 1.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so a short read means bad
        // text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, position};
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat FromEuler(Vec3 degrees) {
    if (degrees.x == 0 && degrees.y == 0) return RotationZ(degrees.z);
    return glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0)) *
           glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLock = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = WrapDegrees(std::asin(sinX));
    // With x at 90 or 270, y and z turn about the same line, so y takes the whole turn and z is 0.
    if (std::abs(sinX) > kGimbalLock) return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat RotationZ(float degrees) {
    const float half = degrees * kDegToRad / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}
