// Shows one sprite in the world, with its pivot at the object's position.
#pragma once

#include <optional>

#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

NAMED_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    /// Null draws nothing.
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Mirrors about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// How the sprite covers a size that is not its own.
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// In units of the object's own space; the sprite's size until one is set.
    Vec2 Size() const { return _size ? *_size : (_sprite ? _sprite->WorldSize() : Vec2(0)); }
    void SetSize(Vec2 size) { _size = size; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    Placement FlippedToWorld() const;

    SpritePtr _sprite;
    Color _color;
    BlendMode _blend = BlendMode::Normal;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
};
