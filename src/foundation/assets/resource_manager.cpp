/*
 * Maps the atlas list to its data fields and finds a sprite in two steps: a linear search of the
 * list by atlas name, then a request to the atlas found.
 */
#include "foundation/assets/resource_manager.h"

#include <algorithm>

void SpriteAtlasData::Describe(Fields<SpriteAtlasData>& fields) {
    fields.Required("name", &SpriteAtlasData::name);
    fields.Required("atlas", &SpriteAtlasData::atlas);
}

void AtlasDatabase::Describe(Fields<AtlasDatabase>& fields) {
    fields.Optional("database", &AtlasDatabase::_database);
}

void ResourceManager::Describe(Fields<ResourceManager>& fields) {
    fields.Required("AtlasDatabase", &ResourceManager::AtlasDatabase);
}

SpritePtr ResourceManager::GetSpriteByName(std::string_view atlasName, std::string_view spriteName) const {
    const auto entry = std::ranges::find(AtlasDatabase.Database(), atlasName, &SpriteAtlasData::name);
    // Each step logs its own message, so the log tells a wrong atlas name from a wrong sprite
    // name.
    if (entry == AtlasDatabase.Database().end()) {
        Log::Error("Cannot find atlas {}", atlasName);
        return nullptr;
    }
    SpritePtr sprite = entry->atlas->GetSprite(spriteName);
    if (!sprite) Log::Error("Cannot find sprite {} in atlas {}", spriteName, atlasName);
    return sprite;
}
