/*
 * Draws numbers from one 64-bit state that moves on with each draw, so the results depend on the
 * order of calls as well as on the seed.
 */
#include "engine/math/random.h"

#include <random>

RandomGenerator::RandomGenerator() : _state(std::random_device{}()) {}

float RandomGenerator::Value() {
    constexpr float kLargest24Bit = (1 << 24) - 1;
    // A float holds 24 bits exactly; dividing by the largest such number lets 1 itself come up.
    return static_cast<float>(Next() >> 40) / kLargest24Bit;
}

float RandomGenerator::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Value());
}

int RandomGenerator::Range(int min, int max) {
    // An empty range leaves the state as it was.
    if (max <= min) return min;
    // Widened first, as `max - min` can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

RandomGenerator& GlobalRandom() {
    static RandomGenerator generator;
    return generator;
}
