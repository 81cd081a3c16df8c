/*
 * Chooses a screen height that suits the window's shape, scales and centres the result, and maps
 * window points back through that same rectangle.
 */
#include "platform/screen_fit.h"

#include <algorithm>
#include <cmath>

ScreenFit ScreenFit::Into(glm::ivec2 windowPixels) {
    const double width = std::max(windowPixels.x, 1);
    const double height = std::max(windowPixels.y, 1);
    // A window of 1080 by 2640 asks for 2640 and gets 2520; the scale is then 1, and bars of 60
    // pixels remain above and below.
    const double screenHeight =
        std::clamp<double>(std::round(kScreenWidth * height / width), kMinScreenHeight, kMaxScreenHeight);
    const double scale = std::min(width / kScreenWidth, height / screenHeight);
    // A part of a pixel counts as a whole one, but the 0.01 keeps a rounding error just above 1080
    // from making 1081.
    const int shownWidth = static_cast<int>(std::ceil(kScreenWidth * scale - 0.01));
    const int shownHeight = static_cast<int>(std::ceil(screenHeight * scale - 0.01));
    return {static_cast<int>(screenHeight),
            {(static_cast<int>(width) - shownWidth) / 2, (static_cast<int>(height) - shownHeight) / 2,
             shownWidth, shownHeight}};
}

glm::vec2 ScreenFit::ToScreen(glm::vec2 windowPoint) const {
    const glm::vec2 share =
        (windowPoint - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.width, viewport.height);
    return {share.x * kScreenWidth, (1 - share.y) * static_cast<float>(height)};
}
