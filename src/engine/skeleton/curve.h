// How one number of a bone changes over an animation.
#pragma once

#include <vector>

#include "engine/math/ease.h"

class Curve {
public:
    struct Key {
        float progress = 0;
        float value = 0;
        /// Shapes the way from the key before.
        Ease ease = Ease::InOutSine;
    };

    struct Wave {
        float amplitude = 0;
        float around = 0;
        float cycles = 1;
        float phase = 0;  // in cycles
    };

    /// `keys` are in order, and the first and last hold before and after them.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    explicit Curve(Wave wave) : _wave(wave) {}

    /// `progress` runs from 0 at the start of the animation to 1 at its end.
    float At(float progress) const;

private:
    std::vector<Key> _keys;
    Wave _wave;  // used when there are no keys
};
