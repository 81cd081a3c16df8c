// A typeface with its glyphs kept on one texture page, each rasterised when a size first needs it and again
// once the full page is wiped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/shelves.h"
#include "engine/render/sprite.h"
#include "platform/font_face.h"

class Font {
public:
    /// A rasterised glyph. A blank one has no texture.
    struct Glyph {
        std::shared_ptr<Texture> texture;
        UvRect uv;
        Rect rect;  // ems from the pen on the baseline
    };

    /// Throws an error that names the file when it is missing or is no font.
    explicit Font(const std::string& path, int pageSize = 1536);

    /// The game's one font, loaded when first asked for.
    static Font& Game();

    /// `character`, or a question mark when the font lacks it.
    char32_t Shown(char32_t character) const { return _face.Has(character) ? character : U'?'; }

    /// Measures in ems.
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return _capHeight; }

    /// The size to rasterise at for text that takes `devicePixels` to the em. It is up to twice that, which
    /// filters down to smooth, sharp edges at any position, and comes from a short ladder, so that a label
    /// which grows or shrinks needs only a few.
    static int RasterSizeFor(float devicePixels);

    /// The glyph at `rasterSize`, grown all round by `growEms`. Good until the next call. Its place on the
    /// page is kept for the rest of the frame, by `Time::FrameCount`; the next frame may give it another.
    const Glyph& GetGlyph(char32_t character, int rasterSize, float growEms);

private:
    struct Cached {
        Glyph glyph;
        int64_t lastUsed;  // the frame
        int64_t area;      // the texels it takes on the page, margin and all
    };

    Cached Pack(const GlyphImage& image, int rasterSize);
    bool IsWorthWiping() const;
    void StartPage(std::shared_ptr<Texture> page);

    FontFace _face;
    float _capHeight;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, float> _kernings;
    std::unordered_map<uint64_t, Cached> _glyphs;

    int _pageSize;
    std::shared_ptr<Texture> _page;
    Shelves _shelves;
    int64_t _frame = -1;    // the last frame that asked for a glyph
    int64_t _heldArea = 0;  // of the glyphs on the page
    int64_t _usedArea = 0;  // of those that `_frame` asked for
};
