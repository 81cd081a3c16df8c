/*
 * Looks up one asset by address; the type of the output argument picks the overload and with it
 * the store that is searched.
 */
#include "engine/assets/asset_service.h"

#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

void Assets::Find(const std::string& address, SpritePtr& asset) {
    asset = FindSprite(address);
}

void Assets::Find(const std::string& address, TexturePtr& asset) {
    const auto file = Resources::Locate(address.ends_with(".png") ? address : address + ".png");
    // On a miss `asset` is not written, so it has to come in empty.
    if (file) asset = Texture::Load(*file);
}

void Assets::Find(const std::string& address, Ref<SceneObject>& asset) {
    if (Templates::Exists(address)) asset = Templates::Get(address);
}

void Assets::Find(const std::string& address, std::optional<std::string>& asset) {
    asset = Resources::Read(address);
}
