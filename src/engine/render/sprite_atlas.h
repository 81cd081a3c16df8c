// Sprites that share a few texture pages, by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

class SpriteAtlas {
public:
    using SpriteMap = std::map<std::string, SpritePtr, std::less<>>;

    /// Reads an atlas's index; its pages lie beside it. Throws an error that names the file at fault.
    static std::shared_ptr<const SpriteAtlas> Load(const std::string& indexPath);
    /// The built atlas of that name, such as "common", loaded once. Throws like `Load`.
    static std::shared_ptr<const SpriteAtlas> Named(std::string_view name);

    /// Null when it has none of that name.
    SpritePtr GetSprite(std::string_view name) const;
    const SpriteMap& Sprites() const { return _sprites; }

private:
    SpriteMap _sprites;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

/// The name of a built atlas.
template <>
struct Codec<SpriteAtlasPtr> {
    static void Read(SpriteAtlasPtr& atlas, const JsonValue& json, const ReadContext&);
};

/// The built sprite called "atlas/name", or null when there is no such atlas or sprite.
SpritePtr FindSprite(std::string_view path);
/// The same, but a miss throws an error that names the sprite.
SpritePtr RequireSprite(std::string_view path);
