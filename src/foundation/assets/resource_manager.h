// Hands out sprites by the name of their atlas and their own. The game has an asset registry instead.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_atlas.h"
#include "foundation/singleton/singleton.h"

struct SpriteAtlasData {
    static void Describe(Fields<SpriteAtlasData>& fields);

    std::string name;
    SpriteAtlasPtr atlas;
};

class AtlasDatabase {
public:
    static void Describe(Fields<AtlasDatabase>& fields);

    const std::vector<SpriteAtlasData>& Database() const { return _database; }

private:
    std::vector<SpriteAtlasData> _database;
};

class ResourceManager : public ManualSingletonMono<ResourceManager> {
public:
    static void Describe(Fields<ResourceManager>& fields);

    /// From the first atlas of that name. A miss is logged and gives null.
    SpritePtr GetSpriteByName(std::string_view atlasName, std::string_view spriteName) const;

    ::AtlasDatabase AtlasDatabase;
};
