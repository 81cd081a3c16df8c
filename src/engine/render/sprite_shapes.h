// The ways a sprite can cover a rectangle. `rect` is in the coordinates that `placement` places.
#pragma once

#include "engine/render/draw_list.h"

NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// The part of a sprite that a gauge shows.
struct SpriteFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;  // 0 to 1
    /// A fill runs from the left, from the bottom, or clockwise from the top, unless it is reversed.
    bool isReversed = false;
};

/// Stretched over the rectangle.
inline void DrawSprite(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect,
                       Rgba tint) {
    list.AddRect(sprite.texture.get(), placement, rect, sprite.uv, tint);
}

/// Nine-sliced. A game pixel of border takes `unitsPerPixel`; borders that do not fit shrink together.
void DrawSliced(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
                float unitsPerPixel = 1);

/// Repeated from the lower left, and cut off at the top and right.
void DrawTiled(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
               float unitsPerPixel = 1);

/// Stretched over the rectangle, and cut to `fill`.
void DrawFilled(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
                const SpriteFill& fill);
