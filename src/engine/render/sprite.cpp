#include "engine/render/sprite.h"

#include "engine/render/texture.h"

SpritePtr Sprite::Whole(std::shared_ptr<Texture> texture, Vec2 pivot) {
    return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->Size(), .pivot = pivot});
}
