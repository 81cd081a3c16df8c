/*
 * Cuts drawn sheets back into sprites and packs those into texture pages with a JSON index. The
 * places to cut are computed from the sheet, not found in the picture, so both must come from the
 * same layout. Sprites that name the same page are packed together, and page numbers run on from
 * one group to the next. Cutouts point into the caller's sheets and groups point into the cutouts,
 * so neither may move or go before the pages are done.
 */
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
        // A size that differs shows that the sheet changed after it was drawn; the cells would
        // then cut the wrong places.
        if (size.width != layout.width || size.height != layout.height) {
            throw std::runtime_error(drawn.source.string() + ": its picture is out of date");
        }
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            const Sprite& sprite = drawn.sheet.sprites[i];
            // When the name is taken, emplace keeps the old entry, so `first` leads to the sheet
            // that had it first. Names become keys of the index, where a second one would
            // overwrite the first.
            const auto [first, isNew] = sourceOfName.emplace(sprite.name, drawn.source);
            if (!isNew) {
                throw std::runtime_error(fmt::format("{}: the name \"{}\" is taken in {}",
                                                     drawn.source.string(), sprite.name, first->second));
            }
            const auto [x, y] = layout.cells[i];
            cutouts.emplace_back(&sprite, drawn.picture.Crop(x, y, {sprite.texelWidth, sprite.texelHeight}));
        }
    }
    return cutouts;
}

// The pivot is the sprite's origin as a fraction of its size, measured from the left and from the
// bottom: left -20 and width 80 give 20 / 80 = 0.25, top -30 and height 40 give 10 / 40 = 0.25.
// `rect` is in texels, `size` in the sheet's own units.
nlohmann::json Describe(const Sprite& sprite, size_t page, const Spot& spot) {
    return {{"page", page},
            {"rect", {spot.x, spot.y, sprite.texelWidth, sprite.texelHeight}},
            {"size", {sprite.width, sprite.height}},
            {"pivot", {(0 - sprite.left) / sprite.width, (sprite.top + sprite.height) / sprite.height}},
            {"border", sprite.border}};
}

std::filesystem::path PageFile(const std::filesystem::path& index, size_t page) {
    return index.parent_path() / fmt::format("{}_{}.page", index.stem().string(), page);
}

/// The cutouts that share pages, in the order of their first sprites.
std::vector<std::vector<const Cutout*>> GroupByPage(const std::vector<Cutout>& cutouts) {
    std::vector<std::vector<const Cutout*>> groups;
    std::map<std::string, size_t> groupOfPage;
    for (const Cutout& cutout : cutouts) {
        const auto [found, isNew] = groupOfPage.emplace(cutout.sprite->page, groups.size());
        if (isNew) groups.emplace_back();
        groups[found->second].push_back(&cutout);
    }
    return groups;
}

}  // namespace

void WriteAtlas(const std::filesystem::path& index, const std::vector<DrawnSheet>& sheets) {
    nlohmann::json json = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    const std::vector<Cutout> cutouts = CutOut(sheets);
    size_t pageCount = 0;
    for (const std::vector<const Cutout*>& group : GroupByPage(cutouts)) {
        std::vector<Size> sizes;
        for (const Cutout* cutout : group) sizes.push_back(cutout->picture.GetSize());
        const Packing packing = PackPages(sizes);

        std::vector<Bitmap> pages(packing.pages.begin(), packing.pages.end());
        std::vector<bool> needsHalfSize(pages.size());
        for (size_t i = 0; i < group.size(); ++i) {
            const Spot& spot = packing.spots[i];
            pages[spot.page].PasteExtruded(group[i]->picture, spot.x, spot.y);
            needsHalfSize[spot.page] = needsHalfSize[spot.page] || group[i]->sprite->needsHalfSize;
            // `spot.page` counts within the group, so the pages of earlier groups are added: after
            // two of them, page 1 becomes 3.
            json["sprites"][group[i]->sprite->name] =
                Describe(*group[i]->sprite, pageCount + spot.page, spot);
        }
        for (size_t page = 0; page < pages.size(); ++page, ++pageCount) {
            pages[page].SavePage(PageFile(index, pageCount), needsHalfSize[page]);
            json["pages"].push_back(PageFile(index, pageCount).filename().string());
        }
    }
    json["padding"] = kPadding;
    // An earlier build may have needed more pages.
    for (size_t page = pageCount; std::filesystem::remove(PageFile(index, page));) ++page;
    WriteText(index, json.dump());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    // The flush is part of the test, since text still in the buffer has not met a full disk yet.
    if (!(stream << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}
