// Packs drawn sheets into the pages and the index that the game loads.
#pragma once

#include <filesystem>
#include <vector>

#include "atlas/bitmap.h"
#include "atlas/sheet.h"

struct DrawnSheet {
    std::filesystem::path source;
    Sheet sheet;
    Bitmap picture;  // the sheet's `LayoutSvg`, drawn
};

/// Writes `index` (<name>.json) and the pages <name>_0.page, <name>_1.page, ... beside it. Sprites
/// with a `data-page` share pages of their own, so that the game reads those only when it draws one.
/// Throws when two sheets hold a sprite of the same name.
void WriteAtlas(const std::filesystem::path& index, const std::vector<DrawnSheet>& sheets);

void WriteText(const std::filesystem::path& file, const std::string& text);
