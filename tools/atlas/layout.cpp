/*
 * Places a sheet's sprites in rows and writes the SVG that draws them there, either at texel size
 * for cutting up or as a labelled contact picture. Cell i belongs to sprite i, and the same sizes
 * in the same order give the same cells; the atlas writer relies on this when it computes the
 * layout again to cut the drawn picture.
 */
#include "atlas/layout.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "atlas/pages.h"

namespace {

constexpr int kContactWidth = 1800;
constexpr int kContactGap = 16;
constexpr int kLabelHeight = 24;
constexpr int kLabelLetterWidth = 9;

/// Rows from left to right, in the order given.
Layout Shelve(const std::vector<Size>& sizes, int rowWidth, int gap) {
    Layout layout;
    Layout::Cell next{gap, gap};
    for (const Size& size : sizes) {
        // An item wider than the row gets a row to itself, since a wrap needs something before it.
        // With gap 2 and row width 20, widths 8 and 6 end at 20 and stay together; a third of 7
        // moves to x = 2, below the taller of them, as `height` already holds the gap.
        if (next.x > gap && next.x + size.width + gap > rowWidth) next = {gap, layout.height};
        layout.cells.push_back(next);
        next.x += size.width + gap;
        layout.width = std::max(layout.width, next.x);
        layout.height = std::max(layout.height, next.y + size.height + gap);
    }
    return layout;
}

/// Clips by hand: the renderer lets a symbol spill out of its view box, onto its neighbours.
std::string Use(const Sprite& sprite, Layout::Cell cell, double width, double height) {
    // The clip lies inside the scaled group, so it is in the sprite's own units. The cell's
    // position makes its id differ from those of the other cells.
    return fmt::format(
        R"svg(<g transform="translate({0} {1}) scale({2} {3})">)svg"
        R"svg(<clipPath id="cell-{0}-{1}"><rect width="{4}" height="{5}"/></clipPath>)svg"
        R"svg(<g clip-path="url(#cell-{0}-{1})"><use href="#{6}" width="{4}" height="{5}"/></g></g>)svg",
        cell.x, cell.y, width / sprite.width, height / sprite.height, sprite.width, sprite.height,
        EscapeXml(sprite.name));
}

std::string Svg(const Sheet& sheet, const Layout& layout, const std::string& ground, const std::string& uses,
                const std::string& marks) {
    // Later elements paint over earlier ones, so the marks lie on top, and outside the sheet's
    // style.
    return fmt::format(R"(<svg{} width="{}" height="{}">{}<g{}><defs>{}</defs>{}</g>{}</svg>)",
                       sheet.namespaces, layout.width, layout.height, ground, sheet.style, sheet.definitions,
                       uses, marks);
}

}  // namespace

Layout LayOut(const Sheet& sheet) {
    std::vector<Size> sizes;
    for (const Sprite& sprite : sheet.sprites) sizes.push_back({sprite.texelWidth, sprite.texelHeight});
    return Shelve(sizes, kMaxPageSide, kPadding);
}

std::string LayoutSvg(const Sheet& sheet) {
    const Layout layout = LayOut(sheet);
    std::string uses;
    for (size_t i = 0; i < sheet.sprites.size(); ++i) {
        const Sprite& sprite = sheet.sprites[i];
        uses += Use(sprite, layout.cells[i], sprite.texelWidth, sprite.texelHeight);
    }
    return Svg(sheet, layout, "", uses, "");
}

std::string ContactSvg(const Sheet& sheet) {
    std::vector<Size> sizes;
    for (const Sprite& sprite : sheet.sprites) {
        // Label width is estimated, not measured: a name of 10 letters reserves 90, even for a
        // sprite 40 wide.
        const int labelWidth = static_cast<int>(sprite.name.size()) * kLabelLetterWidth;
        sizes.push_back({std::max(static_cast<int>(std::ceil(sprite.width)), labelWidth),
                         static_cast<int>(std::ceil(sprite.height)) + kLabelHeight});
    }
    const Layout layout = Shelve(sizes, kContactWidth, kContactGap);

    std::string ground = R"(<rect width="100%" height="100%" fill="#7d8f8a"/>)";
    std::string uses;
    std::string marks;
    for (size_t i = 0; i < sheet.sprites.size(); ++i) {
        const Sprite& sprite = sheet.sprites[i];
        const auto [x, y] = layout.cells[i];
        ground += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#889a95"/>)", x, y,
                              sprite.width, sprite.height);
        uses += Use(sprite, layout.cells[i], sprite.width, sprite.height);
        // The dot marks the sprite's origin: with left -20 in a cell at x = 16 it falls at 36.
        marks +=
            fmt::format(R"(<circle cx="{}" cy="{}" r="2" fill="#f0f"/>)", x - sprite.left, y - sprite.top);
        // The baseline is 24 / 4 = 6 above the cell's bottom, in the strip kept below the sprite.
        marks += fmt::format(
            R"(<text x="{}" y="{}" font-family="League Spartan" font-size="17" fill="#fff">{}</text>)", x,
            y + sizes[i].height - kLabelHeight / 4, EscapeXml(sprite.name));
    }
    return Svg(sheet, layout, ground, uses, marks);
}
