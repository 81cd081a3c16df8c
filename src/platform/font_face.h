// A font file: measures glyphs and turns them into pixels. Needs no window.
#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"

struct GlyphImage {
    /// White, with the coverage as alpha, cropped to the ink. Empty for a blank.
    Bitmap pixels;
    /// Where its top left lies, in pixels right of and above the pen on the baseline.
    int left = 0;
    int top = 0;
};

/// Measures are in ems and unhinted, so a layout holds at every size.
class FontFace {
public:
    /// Throws an error that names the file when it is missing or is no font.
    explicit FontFace(const std::string& path);
    ~FontFace();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows.
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;

    /// The glyph at `size` pixels to the em, grown by `grow` pixels all round as an outline is.
    GlyphImage Rasterize(char32_t character, int size, int grow);

private:
    struct Handle;

    std::unique_ptr<Handle> _measuring;
    std::unique_ptr<Handle> _drawing;
};
