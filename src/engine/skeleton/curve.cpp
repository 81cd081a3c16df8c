/*
 * Reads a curve at one moment, from its eased keys or, without keys, from a sine wave.
 */
#include "engine/skeleton/curve.h"

#include <cmath>

#include "engine/math/math.h"

float Curve::At(float progress) const {
    if (_keys.empty()) {
        return _wave.around + _wave.amplitude * std::sin(2 * kPi * (progress * _wave.cycles + _wave.phase));
    }
    if (progress < _keys.front().progress) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& from = _keys[i - 1];
        const Key& to = _keys[i];
        if (progress >= to.progress) continue;
        // Never divides by zero: keys at equal progress are passed over, so `from.progress <=
        // progress < to.progress` here.
        const float share = (progress - from.progress) / (to.progress - from.progress);
        return Lerp(from.value, to.value, Eased(to.ease, share));
    }
    return _keys.back().value;
}
