/*
 * Draws one sprite at its object's placement and reports the world rectangle it covers. Draw and
 * Bounds both start from FlippedToWorld and RectAtPivot(Size()); a change to one has to be made to
 * the other, or the bounds stop matching the picture.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_shapes.h"

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Sortable>();
    fields.Optional("Sprite", &SpriteRenderer::_sprite);
    fields.Optional("Color", &SpriteRenderer::_color);
    fields.Optional("Blend", &SpriteRenderer::_blend);
    fields.Optional("DrawMode", &SpriteRenderer::_drawMode);
    fields.Optional("Size", &SpriteRenderer::_size);
    fields.Optional("FlipX", &SpriteRenderer::_flipX);
    fields.Optional("FlipY", &SpriteRenderer::_flipY);
}

Placement SpriteRenderer::FlippedToWorld() const {
    // The rectangle is measured from the pivot, so turning an axis round mirrors about it.
    Placement placement = LocalToWorld();
    if (_flipX) placement.xAxis = -placement.xAxis;
    if (_flipY) placement.yAxis = -placement.yAxis;
    return placement;
}

Rect SpriteRenderer::Bounds() const {
    return FlippedToWorld().Bounds(_sprite ? _sprite->RectAtPivot(Size()) : Rect{});
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    const Placement placement = FlippedToWorld();
    const Rect rect = _sprite->RectAtPivot(Size());
    const Rgba tint = Tint(_color, _blend);
    switch (_drawMode) {
        case SpriteDrawMode::Simple: return DrawSprite(list, *_sprite, placement, rect, tint);
        case SpriteDrawMode::Sliced:
            // Borders are in game pixels and the rectangle in world units: 45 pixels take 0.4
            // units.
            return DrawSliced(list, *_sprite, placement, rect, tint, 1 / kPixelsPerUnit);
        case SpriteDrawMode::Tiled:
            return DrawTiled(list, *_sprite, placement, rect, tint, 1 / kPixelsPerUnit);
    }
}
