/*
 * Sets marked-up text into a box and draws it. `Paragraphs` measures the characters once at full
 * size, and `Break` can then be run again for any width. `ShrinkToFit` tries scales by enlarging
 * the room instead of the text, so the measurements are scaled only when the constructor places
 * each character. `Draw` works from those placed characters, without measuring or breaking again.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/render/sprite_shapes.h"
#include "engine/text/font.h"

namespace {

constexpr float kLineHeight = 1.15f;  // ems
constexpr float kBoldGrowth = 0.02f;  // ems all round
/// A box made from a preferred size must hold that text in spite of rounding.
constexpr float kSlack = 1.0001f;
constexpr int kShrinkSteps = 8;

// Covers the characters from `begin` up to but not including `end`. A line break is left out,
// while the spaces before a wrap are kept.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // without trailing spaces
    float size = 0;   // the largest em in it
};

/// Text that has been measured at its full size, and can be broken into lines of any width.
class Paragraphs {
public:
    // `advances` runs parallel to `characters`. Kerning goes into the advance of the earlier
    // character of a pair, and only between two glyphs, so a picture, gap or line break ends the
    // pairing.
    Paragraphs(std::string_view text, const TextFormat& format)
        : characters(ParseRichText(text, format.fontSize, format.readsTags)), _format(format) {
        Font& font = Font::Game();
        char32_t previous = 0;
        for (RichCharacter& character : characters) {
            const bool isGlyph = character.code >= ' ';
            if (isGlyph) character.code = font.Shown(character.code);
            if (isGlyph && previous >= ' ')
                advances.back() += font.Kerning(previous, character.code) * character.size;
            const float ems = isGlyph
                                  ? font.Advance(character.code) + (character.isBold ? 2 * kBoldGrowth : 0)
                                  : character.width;
            advances.push_back(ems * character.size);
            previous = character.code;
        }
    }

    void Break(float maxWidth) {
        lines.clear();
        splitsWord = false;
        // The end itself is a valid start: text that ends in a line break gets an empty last line,
        // while empty text gets none.
        for (size_t begin = 0; !characters.empty() && begin <= characters.size();) {
            begin = AddLine(begin, _format.wraps ? maxWidth * kSlack : TextLayout::kUnlimited);
        }
    }

    float StepBelow(const Line& line) const { return line.size * kLineHeight * _format.lineSpacing; }

    // The last line adds no spacing: two lines of size 40 at spacing 1.5 take 40 * 1.15 * 1.5 + 46
    // = 115.
    Vec2 Size() const {
        Vec2 size{0};
        for (const Line& line : lines) {
            size.x = std::max(size.x, line.width);
            size.y += &line == &lines.back() ? line.size * kLineHeight : StepBelow(line);
        }
        return size;
    }

    /// Breaks the lines for `room`, and tells whether they are then inside it with all words whole.
    bool FitsIn(Vec2 room) {
        Break(room.x);
        const Vec2 size = Size();
        // The width needs its own test, since unwrapped text, or one character wider than the
        // room, overflows without splitting a word.
        return !splitsWord && size.x <= room.x * kSlack && size.y <= room.y * kSlack;
    }

    std::vector<RichCharacter> characters;
    std::vector<float> advances;
    std::vector<Line> lines;
    bool splitsWord = false;

private:
    /// Returns where the next line begins, which is past the end after the last.
    size_t AddLine(size_t begin, float maxWidth) {
        Line line{begin, begin};
        Line upToWord = line;
        for (float pen = 0; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
            const RichCharacter& character = characters[line.end];
            pen += advances[line.end];
            if (character.code == ' ') continue;
            // With advances of 10 and a width of 35, "ab cd" saves end 3 and width 20 at `c`; the
            // pen then reaches 40, so `c` begins the next line.
            if (line.width > 0 && characters[line.end - 1].code == ' ') upToWord = line;
            // A line takes its first character that has a width however wide it is, or `Break`
            // would never advance.
            if (line.width > 0 && pen > maxWidth) {
                splitsWord |= upToWord.end == begin;
                return lines.emplace_back(upToWord.end > begin ? upToWord : line).end;
            }
            line.width = pen;
            line.size = std::max(line.size, character.size);
        }
        // A blank line still needs a height.
        if (line.size == 0) line.size = _format.fontSize;
        // Adding 1 skips the line break, or steps past the end of the text and so stops `Break`.
        return lines.emplace_back(line).end + 1;
    }

    const TextFormat& _format;
};

/// Leaves `text` broken for the largest scale at which it fits `room`, and returns that scale.
float ShrinkToFit(Paragraphs& text, const TextFormat& format, Vec2 room) {
    if (text.FitsIn(room) || format.minFontSize <= 0 || format.minFontSize >= format.fontSize) return 1;

    // `small` starts untested: if even the smallest size overflows, it is returned all the same.
    float small = format.minFontSize / format.fontSize, large = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        // A room 300 wide at scale 0.75 holds what a room 400 wide holds at full size.
        const float middle = (small + large) / 2;
        (text.FitsIn(room / middle) ? small : large) = middle;
    }
    // The last scale tried may have been too large, which leaves the wrong lines.
    text.Break(room.x / small);
    return small;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Rect& box) {
    Paragraphs paragraphs(text, format);
    const float scale = ShrinkToFit(paragraphs, format, box.Size());
    const Vec2 size = paragraphs.Size() * scale;
    // Overflow makes the difference negative: a text 300 wide in a box of 200 starts 50 to the
    // left of it at alignment 0.5.
    const Vec2 corner = box.Min() + (box.Size() - size) * format.alignment;
    _bounds = Rect::Between(corner, corner + size);
    _fontSize = format.fontSize * scale;

    float top = _bounds.Max().y;
    for (const Line& line : paragraphs.lines) {
        const float height = line.size * scale * kLineHeight;
        // Puts the middle of a capital at the middle of the line. If capitals are 0.7 em, size 40
        // gives a height of 46 and a baseline 37 below the top, with 9 free on either side.
        const float baseline = top - (height + line.size * scale * Font::Game().CapHeight()) / 2;
        float pen = box.x + (box.width - line.width * scale) * format.alignment.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const float advance = paragraphs.advances[i] * scale;
            _characters.push_back(
                {paragraphs.characters[i], {pen, top - height, advance, height}, baseline, _lineCount});
            _characters.back().character.size *= scale;
            pen += advance;
        }
        top -= paragraphs.StepBelow(line) * scale;
        ++_lineCount;
    }
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextFormat& format, float maxWidth) {
    Paragraphs paragraphs(text, format);
    paragraphs.Break(maxWidth);
    return paragraphs.Size();
}

void TextLayout::Draw(DrawList& list, const Placement& placement, const TextPaint& paint) const {
    // Outlines, shadows and overhanging glyphs can reach outside the bounds, so culling allows one
    // em more.
    const float margin = _fontSize;
    const Rect reach = Rect::Between(_bounds.Min() - margin, _bounds.Max() + margin);
    if (_characters.empty() || !(paint.color.a > 0) || !list.Shows(placement.Bounds(reach))) return;

    Font& font = Font::Game();
    const float toDevice = (list.View() * placement).MaxScale() * list.PixelScale();
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * paint.color.a); };
    const auto addGlyph = [&](const Placed& placed, float grow, float drop, Color color,
                              bool isLetter = false) {
        const RichCharacter& character = placed.character;
        if (character.code <= ' ') return;
        // Bold is the same glyph grown on all sides; moving the pen by the growth centres it in
        // its widened advance.
        const float bold = character.isBold ? kBoldGrowth : 0;
        const Font::Glyph& glyph =
            font.GetGlyph(character.code, Font::RasterSizeFor(character.size * toDevice), grow + bold);
        if (!glyph.texture) return;
        const Vec2 pen = Vec2(placed.cell.x, placed.baseline) + Vec2(bold, -drop) * character.size;
        const Rect rect =
            Rect::Between(pen + glyph.rect.Min() * character.size, pen + glyph.rect.Max() * character.size);
        if (!isLetter || !paint.gradient)
            return list.AddRect(glyph.texture.get(), placement, rect, glyph.uv, Tint(color));

        const auto corner = [&](Vec2 share) {
            const Vec2 point = rect.Min() + rect.Size() * share;
            const float height = Clamp01((point.y - placed.baseline) / (font.CapHeight() * character.size));
            return Vertex{placement.Point(point),
                          Tint(color * Lerp(paint.gradient->bottom, paint.gradient->top, height)),
                          glyph.uv.At(share)};
        };
        list.AddQuad(glyph.texture.get(), {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    };

    // All outlines go first, so that none covers its neighbour's letter. They fade sooner than the letters,
    // through which they would otherwise show.
    const Color outlineTint = faded(paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a));
    for (const Placed& placed : _characters) {
        if (paint.shadow > 0) addGlyph(placed, paint.outline, paint.shadow, outlineTint);
        if (paint.outline > 0) addGlyph(placed, paint.outline, 0, outlineTint);
    }
    for (const Placed& placed : _characters) {
        addGlyph(placed, 0, 0, placed.character.color ? faded(*placed.character.color) : paint.color, true);
    }
    for (const auto& [character, cell, baseline, line] : _characters) {
        if (!character.sprite) continue;
        // Centres the picture on the capitals: if they are 0.7 em, size 40 spans from 6 below the
        // baseline to 34 above.
        const float bottom = baseline + (font.CapHeight() - 1) * character.size / 2;
        DrawSprite(list, *character.sprite, placement, {cell.x, bottom, cell.width, character.size},
                   Tint(faded(kWhite)));
    }
}
