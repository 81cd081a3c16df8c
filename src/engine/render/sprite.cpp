/*
 * Makes a sprite over a whole texture, with `uv` left at its full default, and reads sprites from
 * JSON through FindSprite, so equal paths give one pointer.
 */
#include "engine/render/sprite.h"

#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

SpritePtr Sprite::Whole(std::shared_ptr<Texture> texture, Vec2 pivot) {
    return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->Size(), .pivot = pivot});
}

void Codec<SpritePtr>::Read(SpritePtr& sprite, const JsonValue& json, const ReadContext&) {
    if (json.IsNull()) return sprite.reset();
    sprite = FindSprite(json.AsString());
    if (!sprite) json.Fail("there is no sprite \"" + json.AsString() + "\"");
}
