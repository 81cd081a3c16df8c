#include "platform/font_face.h"

#include <algorithm>
#include <cmath>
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

bool IsSolid(const Bitmap& shape, int x, int y) {
    return x >= 0 && y >= 0 && x < shape.Width() && y < shape.Height() && shape.At(x, y).a == 255;
}

bool IsDeepInside(const Bitmap& shape, int x, int y) {
    return IsSolid(shape, x - 1, y) && IsSolid(shape, x + 1, y) && IsSolid(shape, x, y - 1) &&
           IsSolid(shape, x, y + 1);
}

/// Stamps a disc on every pixel of the edge; the more of the pixel is covered, the farther its disc reaches.
/// SDL_ttf's own outlines tear holes where they are wider than the eye of a letter.
Bitmap Grown(const Bitmap& shape, int radius) {
    const int side = 2 * radius + 1;
    std::vector<int> disc;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x)
            disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }

    Bitmap grown(shape.Width() + 2 * radius, shape.Height() + 2 * radius, {255, 255, 255, 0});
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            const int coverage = shape.At(x, y).a;
            if (coverage == 0) continue;
            grown.At(x + radius, y + radius).a = 255;
            if (IsDeepInside(shape, x, y)) continue;
            for (int row = 0; row < side; ++row) {
                Rgba* pixels = &grown.At(x, y + row);
                const int* reach = &disc[row * side];
                for (int i = 0; i < side; ++i)
                    pixels[i].a = std::clamp<int>(reach[i] + coverage, pixels[i].a, 255);
            }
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
    const int left = std::min(metrics.minX, 0);
    const int top = std::max(metrics.maxY, TTF_FontAscent(font));

    const Bitmap line = Render(font, character);
    const PixelRect ink = InkOf(line);
    if (ink.width == 0) return {};
    const Bitmap shape = line.Crop(ink);
    return {grow > 0 ? Grown(shape, grow) : shape, left + ink.x - grow, top - ink.y + grow};
}
