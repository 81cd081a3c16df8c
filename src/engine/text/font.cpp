#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "platform/folders.h"

namespace {

/// About a quarter apart while glyphs are small. Large ones look sharp with less to spare.
constexpr std::array kRasterSizes{12, 16, 20, 25, 32, 40, 50, 64, 80, 100, 128, 180, 256};
constexpr float kOversampling = 2.05f;
constexpr float kMaxGrowEms = 0.5f;
/// Clear texels around a glyph, for its edge to fade into.
constexpr int kMargin = 2;
/// The share of a page's height that its rows reach before it is worth wiping.
constexpr float kWipeFrom = 0.5f;

}  // namespace

Font::Font(const std::string& path, int pageSize)
    : _face(path), _capHeight(_face.CapHeight()), _pageSize(pageSize), _shelves(pageSize) {}

Font& Font::Game() {
    static Font font(Folders::Binary() + "assets/fonts/game.otf");
    return font;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) entry->second = _face.Advance(character);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) entry->second = _face.Kerning(left, right);
    return entry->second;
}

int Font::RasterSizeFor(float devicePixels) {
    int size = kRasterSizes.front();
    for (const int larger : kRasterSizes) {
        if (static_cast<float>(larger) <= devicePixels * kOversampling) size = larger;
    }
    return size;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int rasterSize, float growEms) {
    if (const int64_t frame = Time::FrameCount(); frame != _frame) {
        if (IsWorthWiping()) {
            _page->Clear();
            StartPage(_page);
        }
        _frame = frame;
        _usedArea = 0;
    }

    const float growPixels = std::min(growEms, kMaxGrowEms) * static_cast<float>(rasterSize);
    const int grow = growPixels > 0 ? std::max(1, static_cast<int>(growPixels + 0.5f)) : 0;
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint32_t>(rasterSize << 16 | grow);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        Cached& cached = found->second;
        if (cached.lastUsed != _frame) {
            cached.lastUsed = _frame;
            _usedArea += cached.area;
        }
        return cached.glyph;
    }
    return (_glyphs[key] = Pack(_face.Rasterize(character, rasterSize, grow), rasterSize)).glyph;
}

// Glyphs are shelved in rows. A page that is full within a frame is simply left behind: a draw list that uses
// it keeps it alive, and the glyphs that are still needed move to a new one as they are asked for.
Font::Cached Font::Pack(const GlyphImage& image, int rasterSize) {
    if (image.pixels.Pixels().empty()) return {{}, _frame, 0};

    const Vec2Int cell = image.pixels.Size() + 2 * kMargin;
    std::optional<Vec2Int> at = _page ? _shelves.Place(cell) : std::nullopt;
    if (!at) {
        StartPage(Texture::MakeStencilPage(_pageSize));
        // One larger than the page is cut off at its edges.
        at = _shelves.Place(cell).value_or(Vec2Int{});
    }

    const Vec2Int ink = *at + kMargin;
    _page->Write(image.pixels, ink.x, ink.y);
    const int64_t area = int64_t{cell.x} * cell.y;
    _heldArea += area;
    _usedArea += area;

    // The quad takes in one clear texel all round.
    const Vec2 size = image.pixels.Size() + 2;
    const Vec2 topLeft = ink - 1;
    const Vec2 lowerLeft(image.left - 1, image.top - image.pixels.Height() - 1);
    const auto em = static_cast<float>(rasterSize);
    return {{_page,
             {(topLeft + Vec2(0, size.y)) / _page->Size(), (topLeft + Vec2(size.x, 0)) / _page->Size()},
             Rect::Between(lowerLeft / em, (lowerLeft + size) / em)},
            _frame,
            area};
}

// Between frames, when the texels that drew the last one have been painted and none of this one's are placed
// yet, a page whose rows reach `kWipeFrom` of it is wiped and shelved anew, if the glyphs that the last frame
// used take at most half of those on it. Each wipe then frees at least as much as it rasterises again, so a
// screen full of text does not wipe every frame, and one frame still finds room on the page.
bool Font::IsWorthWiping() const {
    return _page && _shelves.Height() >= kWipeFrom * static_cast<float>(_pageSize) &&
           2 * _usedArea <= _heldArea;
}

void Font::StartPage(std::shared_ptr<Texture> page) {
    _glyphs.clear();
    _page = std::move(page);
    _shelves.Clear();
    _heldArea = 0;
    _usedArea = 0;
}
