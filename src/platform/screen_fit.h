// How the game's screen sits in a window of any shape.
#pragma once

#include <glm/vec2.hpp>

#include "platform/bitmap.h"

/// The screen's size in game pixels, the unit of every pixel figure in the game.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kMinScreenHeight = 1920;
inline constexpr int kMaxScreenHeight = 2520;

/// The screen is as high as the window's shape allows, and centred between bars beyond that.
struct ScreenFit {
    int height = kMinScreenHeight;                             // game pixels
    PixelRect viewport{0, 0, kScreenWidth, kMinScreenHeight};  // window pixels

    static ScreenFit Into(glm::ivec2 windowPixels);

    /// Window pixels to one game pixel.
    float Scale() const { return static_cast<float>(viewport.width) / kScreenWidth; }
    /// From window pixels (top left origin) to game pixels (bottom left). The bars lie off screen.
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;

    bool operator==(const ScreenFit&) const = default;
};
