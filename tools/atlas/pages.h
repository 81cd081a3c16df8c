// Places rectangles on as few and as small pages as will hold them.
#pragma once

#include <vector>

constexpr int kMaxPageSide = 4096;
/// Texels of repeated edge around a sprite, so that drawing at half size never samples a neighbour.
constexpr int kPadding = 2;
constexpr int kMaxSpriteSide = kMaxPageSide - 2 * kPadding;

struct Size {
    int width = 0;
    int height = 0;
};

/// Where a rectangle's top left corner went, padding not included.
struct Spot {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Size> pages;
    std::vector<Spot> spots;  // one for each size, in their order
};

/// No side may be over `kMaxSpriteSide`.
Packing PackPages(const std::vector<Size>& sizes);
