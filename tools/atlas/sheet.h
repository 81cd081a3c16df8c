// A sheet of art: an SVG file whose every <symbol> is one sprite.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// One <symbol>. Lengths are game pixels unless they say texels.
struct Sprite {
    std::string name;
    double left = 0;  // the view box; its point (0, 0) is the pivot
    double top = 0;
    double width = 0;
    double height = 0;
    std::array<double, 4> border{};  // left, bottom, right, top
    int texelWidth = 0;
    int texelHeight = 0;
    std::string page;  // sprites of one name share pages of their own; empty is the atlas's main pages
    bool needsHalfSize = true;  // false when it is never drawn below half its size
};

struct Sheet {
    std::vector<Sprite> sprites;
    std::string namespaces;   // the root's xmlns attributes, as markup
    std::string style;        // the root's presentation attributes, as markup
    std::string definitions;  // everything inside the root, as markup
};

/// Reads `file`, with the shapes and styles of `shared` in reach. Throws, naming file and line, on
/// broken XML and on whatever the SVG renderer would drop without a word.
Sheet ReadSheet(const std::filesystem::path& file, const std::optional<std::filesystem::path>& shared);

std::string EscapeXml(std::string_view text);
