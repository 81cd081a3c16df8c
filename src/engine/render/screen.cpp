/*
 * Holds the one ScreenInfo that the game reads. Set replaces it whole, and Orientation and
 * SafeArea work from it at each call.
 */
#include "engine/render/screen.h"

namespace {

ScreenInfo current;

}  // namespace

ScreenInfo ScreenInfo::For(const ScreenFit& fit, float windowDpi) {
    // A window of 129 dpi at a scale of 0.5 has 258 game pixels to the inch.
    return {.size = {kScreenWidth, fit.height},
            .pixelScale = fit.Scale(),
            .dpi = windowDpi > 0 ? windowDpi / fit.Scale() : kReferenceDpi};
}

namespace Screen {

const ScreenInfo& Info() {
    return current;
}

void Set(const ScreenInfo& info) {
    current = info;
}

ScreenOrientation Orientation() {
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect SafeArea() {
    return Rect::Between(current.unsafeMin, Size() - current.unsafeMax);
}

}  // namespace Screen
