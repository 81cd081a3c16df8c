// A named rectangle of a texture, with the size, pivot and borders it is drawn with.
#pragma once

#include <memory>
#include <string>

#include "engine/data/fields.h"
#include "engine/math/math.h"

class Texture;

/// Game pixels to one world unit: art drawn for the screen is as large in the battle's view.
inline constexpr float kPixelsPerUnit = 112.5f;

/// The margins of a nine-sliced sprite that do not stretch.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// The texture coordinates of a rectangle's lower left and upper right corners.
struct UvRect {
    Vec2 min{0, 1};
    Vec2 max{1, 0};

    /// `share` runs from (0, 0) at the lower left to (1, 1).
    Vec2 At(Vec2 share) const { return min + (max - min) * share; }
};

struct Sprite {
    std::string name;  // without its atlas
    std::shared_ptr<Texture> texture;
    UvRect uv;
    Vec2 size{};             // game pixels
    Vec2 pivot{0.5f, 0.5f};  // 0 to 1 from the lower left
    SpriteBorder border;     // game pixels

    /// A sprite over the whole of `texture`, a game pixel to the texel.
    static std::shared_ptr<const Sprite> Whole(std::shared_ptr<Texture> texture, Vec2 pivot);

    Vec2 WorldSize() const { return size / kPixelsPerUnit; }
    /// Its rectangle about the pivot when drawn `drawnSize` large.
    Rect RectAtPivot(Vec2 drawnSize) const {
        return {-pivot.x * drawnSize.x, -pivot.y * drawnSize.y, drawnSize.x, drawnSize.y};
    }
    /// Its rectangle about the pivot in world units.
    Rect Bounds() const { return RectAtPivot(WorldSize()); }
};

/// How sprites are held. One name always gives the same pointer, so `==` compares sprites.
using SpritePtr = std::shared_ptr<const Sprite>;

/// `"atlas/name"`, or null.
template <>
struct Codec<SpritePtr> {
    static void Read(SpritePtr& sprite, const JsonValue& json, const ReadContext&);
};
