// Pseudo-random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>

class RandomGenerator {
public:
    /// Seeded differently on every run.
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed) : _state(seed) {}

    void Seed(uint64_t seed) { _state = seed; }

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` is excluded; `min` when the range is empty.
    int Range(int min, int max);
    /// From 0 up to but excluding 1.
    double NextDouble();

private:
    uint64_t Next();

    uint64_t _state;
};

/// The generator of the game's rules. Effects that only change the picture use one of their own,
/// so that they cannot change a battle.
RandomGenerator& GlobalRandom();
