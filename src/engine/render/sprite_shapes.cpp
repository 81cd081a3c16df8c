/*
 * Turns a sprite and a rectangle into textured quads on a draw list. Each shape pairs points of
 * the rectangle with shares of the sprite: the placement carries the point into the list's
 * coordinates, and UvRect::At turns the share into a texture coordinate. Cutting a shape means
 * cutting both alike, or the art would be squeezed.
 */
#include "engine/render/sprite_shapes.h"

#include <algorithm>
#include <cmath>

namespace {

/// A slip in a size or scale must not stall the frame.
constexpr float kMaxTilesAcross = 256;

/// The four cuts across one axis of a nine-slice, and how far across the sprite each lies.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> share;
};

// `low` and `high` are the borders at the two ends, in game pixels. The positions shrink with the
// scale but the shares do not, so a squeezed border still shows all of its art.
Cuts CutsOf(float start, float length, float low, float high, float spriteLength, float unitsPerPixel) {
    // Borders of 20 and 30 pixels on a length of 25 get a scale of 0.5 and meet at 10. Without
    // borders the division by zero is skipped.
    const float scale = low + high > 0 ? std::min(unitsPerPixel, length / (low + high)) : 0;
    return {{start, start + low * scale, start + length - high * scale, start + length},
            {0, low / spriteLength, 1 - high / spriteLength, 1}};
}

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from straight up.
Vec2 EdgePoint(float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the longer component takes the ray to the edge: an eighth of a turn gives the
    // corner (1, 1).
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// A fan of one triangle for each stretch of edge between corners.
void DrawSweep(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
               float turns, float sense) {
    const auto vertex = [&](Vec2 share) {
        return Vertex{placement.Point(rect.Min() + rect.Size() * share), tint, sprite.uv.At(share)};
    };
    float from = 0;
    // Corners lie at 0.125, 0.375 and so on. An amount of 0.3 gives two triangles, 0 to 0.125 and
    // 0.125 to 0.3; without the stop at the corner, a straight edge would slice it off.
    for (float corner = 0.125f; from < turns; corner += 0.25f) {
        const float to = std::min(corner, turns);
        const Vertex last = vertex(EdgePoint(to * sense));
        list.AddQuad(sprite.texture.get(), {vertex(Vec2(0.5f)), vertex(EdgePoint(from * sense)), last, last});
        from = to;
    }
}

}  // namespace

void DrawSliced(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
                float unitsPerPixel) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const SpriteBorder& border = sprite.border;
    const Cuts x = CutsOf(rect.x, rect.width, border.left, border.right, sprite.size.x, unitsPerPixel);
    const Cuts y = CutsOf(rect.y, rect.height, border.bottom, border.top, sprite.size.y, unitsPerPixel);
    // Neighbours are built from the very same corners, or rounding would open seams between them.
    const auto corner = [&](int column, int row) {
        return Vertex{placement.Point({x.position[column], y.position[row]}), tint,
                      sprite.uv.At({x.share[column], y.share[row]})};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cuts that coincide, as where a border is zero, leave nothing to draw.
            if (x.position[column + 1] <= x.position[column] || y.position[row + 1] <= y.position[row])
                continue;
            list.AddQuad(sprite.texture.get(), {corner(column, row), corner(column + 1, row),
                                                corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

void DrawTiled(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
               float unitsPerPixel) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec2 tile = glm::max(sprite.size * unitsPerPixel, rect.Size() / kMaxTilesAcross);
    const Vec2 tiles = rect.Size() / tile;
    for (Vec2 at{0}; at.y < tiles.y; ++at.y) {
        for (at.x = 0; at.x < tiles.x; ++at.x) {
            // With a tile of 40 on a length of 100, `tiles` is 2.5 and the third tile gets a share
            // of 0.5.
            const Vec2 share = glm::min(tiles - at, 1.0f);
            const auto corner = [&](Vec2 inTile) {
                return Vertex{placement.Point(rect.Min() + (at + inTile) * tile), tint, sprite.uv.At(inTile)};
            };
            list.AddQuad(sprite.texture.get(),
                         {corner({0, 0}), corner({share.x, 0}), corner(share), corner({0, share.y})});
        }
    }
}

void DrawFilled(DrawList& list, const Sprite& sprite, const Placement& placement, const Rect& rect, Rgba tint,
                const SpriteFill& fill) {
    // Written this way round so that NaN draws nothing too.
    if (!(fill.amount > 0)) return;
    if (fill.amount >= 1) return DrawSprite(list, sprite, placement, rect, tint);
    if (fill.method == FillMethod::Radial) {
        return DrawSweep(list, sprite, placement, rect, tint, fill.amount, fill.isReversed ? -1 : 1);
    }

    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    // An amount of 0.25 keeps 0 to 0.25 of the axis, or 0.75 to 1 when reversed; the other axis
    // stays whole.
    Vec2 from{0}, to{1};
    if (fill.isReversed) {
        from[axis] = 1 - fill.amount;
    } else {
        to[axis] = fill.amount;
    }
    list.AddRect(sprite.texture.get(), placement,
                 Rect::Between(rect.Min() + rect.Size() * from, rect.Min() + rect.Size() * to),
                 {sprite.uv.At(from), sprite.uv.At(to)}, tint);
}
