/*
 * Reads an atlas's JSON index into sprites that point at its page textures, and finds them by
 * "atlas/name". A lookup goes from FindSprite through Named, which loads the index on the first
 * request and keeps the atlas from then on, to GetSprite. That kept map is why one path gives one
 * pointer. An unknown name gives null from FindSprite, but an index that opens and cannot be read
 * throws from Load.
 */
#include "engine/render/sprite_atlas.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "platform/folders.h"

namespace {

using Pages = std::vector<std::shared_ptr<Texture>>;

std::string IndexPath(std::string_view atlas) {
    return fmt::format("{}assets/atlases/{}.json", Folders::Binary(), atlas);
}

std::map<std::string, SpriteAtlasPtr, std::less<>>& LoadedAtlases() {
    static std::map<std::string, SpriteAtlasPtr, std::less<>> atlases;
    return atlases;
}

// Only tries to open the index, so a broken one still counts as built and throws later, in Named.
bool IsBuilt(std::string_view atlas) {
    return LoadedAtlases().contains(atlas) || std::ifstream(IndexPath(atlas));
}

Vec2 ReadVec2(const nlohmann::json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& json, const Pages& pages) {
    const auto page = json.at("page").get<size_t>();
    if (page >= pages.size())
        throw std::runtime_error(fmt::format("sprite \"{}\" is on a missing page", name));

    const Vec2 pageSize = pages[page]->Size();
    const auto [x, y, width, height] = json.at("rect").get<std::array<float, 4>>();
    const auto [left, bottom, right, top] = json.value("border", std::array<float, 4>{});
    const Vec2 size = ReadVec2(json.at("size"));
    // The size must be above zero on both axes, since nine-slicing divides by it.
    if (x < 0 || y < 0 || x + width > pageSize.x || y + height > pageSize.y || size.x <= 0 || size.y <= 0) {
        throw std::runtime_error(fmt::format("sprite \"{}\" is empty or off its page", name));
    }
    // The rect counts rows from the top, so its bottom edge, y + height, goes into `uv.min`. On a
    // 100 by 100 page a rect of 10, 20, 30, 40 gives min (0.1, 0.6) and max (0.4, 0.2).
    return {.name = name,
            .texture = pages[page],
            .uv = {Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize},
            .size = size,
            .pivot = ReadVec2(json.at("pivot")),
            .border = {left, bottom, right, top}};
}

}  // namespace

SpriteAtlasPtr SpriteAtlas::Load(const std::string& indexPath) {
    try {
        std::ifstream file(indexPath);
        if (!file) throw std::runtime_error("it cannot be opened");
        const auto json = nlohmann::json::parse(file);

        Pages pages;
        const auto folder = std::filesystem::path(indexPath).parent_path();
        for (const auto& page : json.at("pages")) {
            pages.push_back(Texture::Load((folder / page.get<std::string>()).string()));
        }
        auto atlas = std::make_shared<SpriteAtlas>();
        const int padding = json.value("padding", 0);
        for (const auto& [name, sprite] : json.at("sprites").items()) {
            // The atlas keeps no list of pages: they live on through the sprites that hold them.
            atlas->_sprites.emplace(name, std::make_shared<Sprite>(ReadSprite(name, sprite, pages)));
            // So that graying a sprite copies only it, with the edge that filtering reaches.
            const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
            // A rect of 10, 20, 30, 40 with a padding of 2 registers 8, 18, 34, 44.
            pages[sprite.at("page").get<size_t>()]->AddRegion(
                {x - padding, y - padding, width + 2 * padding, height + 2 * padding});
        }
        return atlas;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: cannot read the atlas: {}", indexPath, error.what()));
    }
}

SpriteAtlasPtr SpriteAtlas::Named(std::string_view name) {
    auto& atlases = LoadedAtlases();
    const auto found = atlases.find(name);
    // Load runs before the map is touched, so when it throws nothing is stored and the next
    // request tries again.
    return found != atlases.end() ? found->second
                                  : atlases.emplace(name, Load(IndexPath(name))).first->second;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

void Codec<SpriteAtlasPtr>::Read(SpriteAtlasPtr& atlas, const JsonValue& json, const ReadContext&) {
    // Checked first so that an unknown name is reported through the JSON value, not as a file that
    // cannot be opened.
    if (!IsBuilt(json.AsString())) json.Fail(fmt::format("there is no atlas \"{}\"", json.AsString()));
    atlas = SpriteAtlas::Named(json.AsString());
}

SpritePtr FindSprite(std::string_view path) {
    // Only the first slash splits: "a/b/c" is sprite "b/c" of atlas "a".
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string_view atlas = path.substr(0, slash);
    if (!IsBuilt(atlas)) return nullptr;
    return SpriteAtlas::Named(atlas)->GetSprite(path.substr(slash + 1));
}

SpritePtr RequireSprite(std::string_view path) {
    SpritePtr sprite = FindSprite(path);
    if (!sprite) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", path));
    return sprite;
}
