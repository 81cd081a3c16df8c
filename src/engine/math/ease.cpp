/*
 * Works out how far along an easing curve is at a moment between 0 and 1. Each family's formula
 * stands once, as its in curve; `Eased` turns it around for out and joins two half-size copies for
 * in-out.
 */
#include "engine/math/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace {

/// Four arcs of a ball that loses three quarters of its height at each bounce.
float BounceOut(float t) {
    const float x = t * 2.75f;
    // `depth` is the square of the distance from `middle` to the arc's ends, so neighbouring arcs
    // meet at 1.
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.f / 4);
    if (x < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * t - 10) * std::cos((1 - t) * 20 * kPi / 3);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // The formulas alone can miss the ends: InExpo gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad is 5, which makes variant 1 and family 4, InQuad.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, t, overshoot);
    if (variant == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    // InOutQuad at 0.75 is 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}
