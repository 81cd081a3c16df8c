#include "atlas/atlas.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "atlas/layout.h"

namespace {

struct Cutout {
    const Sprite* sprite;
    Bitmap picture;
};

std::vector<Cutout> CutOut(const std::vector<DrawnSheet>& sheets) {
    std::vector<Cutout> cutouts;
    std::map<std::string, std::string> sourceOfName;
    for (const DrawnSheet& drawn : sheets) {
        const Layout layout = LayOut(drawn.sheet);
        const Size size = drawn.picture.GetSize();
        if (size.width != layout.width || size.height != layout.height) {
            throw std::runtime_error(drawn.source.string() + ": its picture is out of date");
        }
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            const Sprite& sprite = drawn.sheet.sprites[i];
            const auto [first, isNew] = sourceOfName.emplace(sprite.name, drawn.source);
            if (!isNew) {
                throw std::runtime_error(fmt::format("{}: the name \"{}\" is taken in {}",
                                                     drawn.source.string(), sprite.name, first->second));
            }
            const auto [x, y] = layout.cells[i];
            cutouts.emplace_back(&sprite, drawn.picture.Crop(x, y, {sprite.texelWidth, sprite.texelHeight}));
            cutouts.back().picture.BleedColour();
        }
    }
    return cutouts;
}

nlohmann::json Describe(const Sprite& sprite, const Spot& spot) {
    return {{"page", spot.page},
            {"rect", {spot.x, spot.y, sprite.texelWidth, sprite.texelHeight}},
            {"size", {sprite.width, sprite.height}},
            {"pivot", {(0 - sprite.left) / sprite.width, (sprite.top + sprite.height) / sprite.height}},
            {"border", sprite.border}};
}

std::filesystem::path PageFile(const std::filesystem::path& index, size_t page) {
    return index.parent_path() / fmt::format("{}_{}.png", index.stem().string(), page);
}

}  // namespace

void WriteAtlas(const std::filesystem::path& index, const std::vector<DrawnSheet>& sheets) {
    const std::vector<Cutout> cutouts = CutOut(sheets);
    std::vector<Size> sizes;
    for (const Cutout& cutout : cutouts) sizes.push_back(cutout.picture.GetSize());
    const Packing packing = PackPages(sizes);

    nlohmann::json json = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    std::vector<Bitmap> pages(packing.pages.begin(), packing.pages.end());
    for (size_t i = 0; i < cutouts.size(); ++i) {
        const Spot& spot = packing.spots[i];
        pages[spot.page].PasteExtruded(cutouts[i].picture, spot.x, spot.y);
        json["sprites"][cutouts[i].sprite->name] = Describe(*cutouts[i].sprite, spot);
    }
    for (size_t page = 0; page < pages.size(); ++page) {
        pages[page].Save(PageFile(index, page));
        json["pages"].push_back(PageFile(index, page).filename().string());
    }
    // An earlier build may have needed more pages.
    for (size_t page = pages.size(); std::filesystem::remove(PageFile(index, page));) ++page;
    WriteText(index, json.dump());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}
