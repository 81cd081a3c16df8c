// The screen as the game sees it: game pixels from the bottom left, whatever the window's size.
#pragma once

#include "engine/math/math.h"
#include "platform/screen_fit.h"

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

struct ScreenInfo {
    /// The density that pan and zoom speeds are tuned for.
    static constexpr float kReferenceDpi = 258;

    Vec2Int size{kScreenWidth, kMinScreenHeight};
    /// Device pixels to one game pixel.
    float pixelScale = 0.5f;
    /// Game pixels to the inch.
    float dpi = kReferenceDpi;
    /// How much of the screen notches and rounded corners take, from the lower left and the upper right.
    Vec2 unsafeMin{0};
    Vec2 unsafeMax{0};
    bool isMobile = false;

    /// `windowDpi` is 0 when the display does not tell.
    static ScreenInfo For(const ScreenFit& fit, float windowDpi = 0);
};

namespace Screen {

const ScreenInfo& Info();
/// For whoever stands for the device: the main loop, or a test.
void Set(const ScreenInfo& info);

inline int Width() {
    return Info().size.x;
}
inline int Height() {
    return Info().size.y;
}
inline Vec2 Size() {
    return Info().size;
}
inline float Dpi() {
    return Info().dpi;
}
inline bool IsMobile() {
    return Info().isMobile;
}
ScreenOrientation Orientation();
Rect SafeArea();

}  // namespace Screen
