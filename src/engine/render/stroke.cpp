#include "engine/render/stroke.h"

#include <algorithm>

#include "engine/render/sprite_atlas.h"

namespace {

/// A sharp corner's point is cut off at this many half widths.
constexpr float kMiterLimit = 2;

/// A cut across the line: clear, solid, solid, clear. The edges fade over one device pixel.
using Rib = std::array<Vertex, 4>;

/// Lines are painted with a texel of the world's atlas, so that they share draw calls with its sprites.
const Sprite& WhiteSprite() {
    static const SpritePtr white = RequireSprite("world/white");
    return *white;
}

Vec2 NormalOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

/// The way across the line at a corner, as long as keeps both legs at their width.
Vec2 Across(Vec2 before, Vec2 at, Vec2 after) {
    const Vec2 in = NormalOf(before, at), out = NormalOf(at, after);
    const Vec2 middle = Normalized(in + out);
    return middle / std::max({glm::dot(middle, in), glm::dot(middle, out), 1 / kMiterLimit});
}

Rib RibAt(const StrokePoint& point, Vec2 across, float pixel, BlendMode blend) {
    // A line thinner than a pixel is drawn a pixel wide and fainter.
    const float solid = std::max(point.width - pixel, 0.0f) / 2;
    const Rgba tint = Tint(point.color.WithAlpha(point.color.a * std::min(point.width / pixel, 1.0f)), blend);
    const Vec2 uv = WhiteSprite().uv.At(Vec2(0.5f));
    return {{{point.position - across * (solid + pixel), {}, uv},
             {point.position - across * solid, tint, uv},
             {point.position + across * solid, tint, uv},
             {point.position + across * (solid + pixel), {}, uv}}};
}

}  // namespace

void DrawStroke(DrawList& list, std::span<const StrokePoint> points, bool isClosed, BlendMode blend) {
    const size_t count = points.size();
    if (count < 2) return;

    const float pixel = 1 / (list.View().MaxScale() * list.PixelScale());
    const auto ribAt = [&](size_t i) {
        const size_t before = i > 0 ? i - 1 : (isClosed ? count - 1 : i);
        const size_t after = i + 1 < count ? i + 1 : (isClosed ? 0 : i);
        return RibAt(points[i], Across(points[before].position, points[i].position, points[after].position),
                     pixel, blend);
    };
    Rib from = ribAt(0);
    for (size_t i = 1; i < count + isClosed; ++i) {
        const Rib to = ribAt(i % count);
        for (size_t band = 0; band < 3; ++band) {
            list.AddQuad(WhiteSprite().texture.get(), {from[band], to[band], to[band + 1], from[band + 1]});
        }
        from = to;
    }
}
