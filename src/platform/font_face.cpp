#include "platform/font_face.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/sdl_surface.h"

namespace {

/// SDL_ttf measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kLastPairedCharacter = 0xD7FF;

struct Metrics {
    int minX = 0;
    int maxY = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.minX, nullptr, nullptr, &metrics.maxY, &metrics.advance);
    return metrics;
}

/// Measured between two bars, which kern with nothing and hide any overhang at the ends.
int FencedWidth(TTF_Font* font, std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{'|'};
    text.insert(text.end(), characters.begin(), characters.end());
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

Bitmap Render(TTF_Font* font, char32_t character) {
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    return surface ? ToBitmap(*surface) : Bitmap();
}

/// SDL_ttf strokes only the edge, which leaves the inside of thick stems empty.
Bitmap RenderGrown(TTF_Font* font, char32_t character, const Bitmap& plain, int grow) {
    TTF_SetFontOutline(font, grow);
    Bitmap grown = Render(font, character);
    TTF_SetFontOutline(font, 0);
    for (int y = 0; y < std::min(plain.Height(), grown.Height() - grow); ++y) {
        for (int x = 0; x < std::min(plain.Width(), grown.Width() - grow); ++x) {
            if (plain.At(x, y).a > 0) grown.At(x + grow, y + grow) = {255, 255, 255, 255};
        }
    }
    return grown;
}

PixelRect InkOf(const Bitmap& bitmap) {
    int left = bitmap.Width(), top = bitmap.Height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

}  // namespace

struct FontFace::Handle {
    explicit Handle(const std::string& path) {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot draw text: {}", TTF_GetError()));
        font = TTF_OpenFont(path.c_str(), kMeasuringSize);
        if (!font) {
            const std::runtime_error error(fmt::format("{}: cannot read the font: {}", path, TTF_GetError()));
            TTF_Quit();
            throw error;
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Handle() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

FontFace::FontFace(const std::string& path)
    : _measuring(std::make_unique<Handle>(path)), _drawing(std::make_unique<Handle>(path)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(_measuring->font, character) != 0;
}

float FontFace::Advance(char32_t character) const {
    return static_cast<float>(MetricsOf(_measuring->font, character).advance) / kMeasuringSize;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    // SDL_ttf's own kerning query cannot see OpenType tables; only the shaping of a string does.
    if (std::max(left, right) > kLastPairedCharacter) return 0;
    TTF_Font* font = _measuring->font;
    const int apart = FencedWidth(font, {left}) + FencedWidth(font, {right}) - FencedWidth(font, {});
    return static_cast<float>(FencedWidth(font, {left, right}) - apart) / kMeasuringSize;
}

float FontFace::CapHeight() const {
    return static_cast<float>(MetricsOf(_measuring->font, 'H').maxY) / kMeasuringSize;
}

GlyphImage FontFace::Rasterize(char32_t character, int size, int grow) {
    TTF_Font* font = _drawing->font;
    TTF_SetFontSize(font, size);
    // The surface starts at the pen and at the ascent, unless the glyph reaches beyond them.
    const Metrics metrics = MetricsOf(font, character);
    const int left = std::min(metrics.minX, 0) - grow;
    const int top = std::max(metrics.maxY, TTF_FontAscent(font)) + grow;

    Bitmap pixels = Render(font, character);
    if (grow > 0) pixels = RenderGrown(font, character, pixels, grow);
    const PixelRect ink = InkOf(pixels);
    return {pixels.Crop(ink), left + ink.x, top - ink.y};
}
