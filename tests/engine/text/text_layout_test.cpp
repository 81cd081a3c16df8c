/*
 * Checks the way from marked-up text to drawn glyphs: parsing into characters with styles,
 * breaking and aligning lines, fitting the font size, emitting quads and caching rasterized
 * letters on texture pages. Layouts are compared as plain strings or by their measured widths, so
 * few numbers depend on the font. The font tests read texels back from a page and compare them
 * with the same letter rasterized directly. Frames matter there, because a page may be wiped only
 * between them.
 */
#include "engine/text/text_layout.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "platform/folders.h"

namespace {

using testing::ElementsAre;

// Sizing by the line count first keeps lines without characters as empty strings. Codes are cut to
// one byte, so this suits ASCII text alone.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines(layout.LineCount());
    for (const auto& placed : layout.Characters())
        lines[placed.line] += static_cast<char>(placed.character.code);
    return lines;
}

float WidthOf(std::string_view text) {
    return TextLayout::PreferredSize(text, {}).x;
}

const std::string kFontPath = Folders::Binary() + "assets/fonts/game.otf";
constexpr float kFrame = 1 / 60.f;
/// Twenty capitals fill a page.
constexpr int kPageSize = 128;
constexpr int kRasterSize = 32;

std::vector<uint8_t> AlphasOf(const Bitmap& bitmap) {
    std::vector<uint8_t> alphas;
    for (const Rgba pixel : bitmap.Pixels()) alphas.push_back(pixel.a);
    return alphas;
}

/// What the page holds inside the clear texel around `glyph`.
std::vector<uint8_t> InkOf(const Font::Glyph& glyph) {
    const Vec2 size = glyph.texture->Size();
    // The top edge is uv.max.y, which has the smaller texel row. Rounding undoes float error, and
    // the step of one inward skips the clear texel: a glyph spanning texels 10 to 20 has its ink
    // from 11 up to 19, 8 wide.
    const Vec2Int topLeft = Vec2Int(glm::round(Vec2(glyph.uv.min.x, glyph.uv.max.y) * size)) + 1;
    const Vec2Int bottomRight = Vec2Int(glm::round(Vec2(glyph.uv.max.x, glyph.uv.min.y) * size)) - 1;
    const Vec2Int ink = bottomRight - topLeft;
    return AlphasOf(glyph.texture->Read({topLeft.x, topLeft.y, ink.x, ink.y}));
}

// The reference for InkOf: it bypasses the page, so a difference means the page was damaged or
// misplaced.
std::vector<uint8_t> Rasterized(char32_t letter) {
    static FontFace face(kFontPath);
    return AlphasOf(face.Rasterize(letter, kRasterSize, 0).pixels);
}

TEST(RichText, KeepsWhatItCanOfBrokenMarkupAndBrokenUtf8) {
    // Unmatched closing tags vanish, while tags with unusable values stay as text. Bad UTF-8 gives
    // one replacement character for each broken sequence: a stray continuation byte, a three-byte
    // sequence cut short, a lone lead byte, an overlong form and an encoded surrogate.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<b>a</b><br>\xC3\xA9\r", U"a\né"},
        {"a</color></b><color=red>b", U"ab"},
        {"1 < 2 <b>> <i>", U"1 < 2 > <i>"},
        {"<color=nope><size=nan><sprite=ui/nothing>", U"<color=nope><size=nan><sprite=ui/nothing>"},
        {"a<color=#f", U"a<color=#f"},
        {"\x80x\xE2\x82y\xF0", U"\uFFFDx\uFFFDy\uFFFD"},
        {"\xC0\x80\xED\xA0\x80", U"\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const RichCharacter& character : ParseRichText(text, 40)) shown += character.code;
        EXPECT_EQ(shown, expected) << text;
    }
    EXPECT_EQ(ParseRichText("<b>", 40, false).size(), 3u);
}

TEST(RichText, TagsNestAndPicturesTakeRoom) {
    const auto text = ParseRichText(
        "<color=blue>a<color=\"#f00\"><size=50%><b>b</b></size></color><size=+8>c</color>d", 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[2].color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(text[3].color);
    // Half of 40 is 20; once that tag closes, +8 adds to 40 again and gives 48.
    EXPECT_THAT((std::array{text[0].size, text[1].size, text[2].size}), ElementsAre(40, 20, 48));
    EXPECT_TRUE(text[1].isBold && !text[2].isBold);
    // The source is a byte offset into the markup, and the opening tag before the letter is 12
    // bytes long.
    EXPECT_EQ(text[0].source, 12u);

    EXPECT_EQ(WidthOf("<quad name=size size=30 width=2 /><sprite name=\"ui/white\">"), 60 + 40);
}

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyWordsWiderThanTheBox) {
    const auto wrapped = [](std::string_view text, float width) {
        return LinesOf(TextLayout(text, {.wraps = true}, {0, 0, width, 0}));
    };
    // Spaces at a break stay on their line even where they overrun the box, and a final newline
    // opens one more empty line.
    EXPECT_THAT(wrapped("one two  one\n\ntwo\n", WidthOf("one two") + 1),
                ElementsAre("one two  ", "one", "", "two", ""));
    EXPECT_THAT(wrapped("a mmmmm", WidthOf("mmm") + 1), ElementsAre("a ", "mmm", "mm"));
    // A line takes at least one character however narrow the box is, so wrapping always moves on.
    EXPECT_THAT(wrapped("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(wrapped("", 100), ElementsAre());
    // Kerning draws this pair together, so widths of single letters can't simply be added up.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST(TextLayout, AlignsEachLineInItsBox) {
    const TextLayout layout("a long line\nend ", {.alignment = {1, 0}}, {100, 50, 500, 300});
    // The last character is the trailing space. It hangs outside the box, so the letter before it
    // ends at the right edge, 100 + 500 = 600.
    const auto lastLetter = layout.Characters().rbegin()[1];

    EXPECT_FLOAT_EQ(lastLetter.cell.Max().x, 600);
    EXPECT_FLOAT_EQ(lastLetter.cell.y, 50);
    EXPECT_EQ(layout.Bounds().Size(), TextLayout::PreferredSize("a long line\nend", {}));
}

TEST(TextLayout, ShrinksToFitRatherThanSplitAWordButNotBelowItsMinimum) {
    const TextFormat format{.fontSize = 40, .minFontSize = 20, .wraps = true};
    const auto sizeIn = [&](float share) {
        return TextLayout("Flamethrower", format, {0, 0, WidthOf("Flamethrower") * share, 500}).FontSize();
    };
    EXPECT_EQ(sizeIn(1), 40);
    // Three quarters of the width calls for about 30 of 40; the search may stop slightly below. A
    // tenth would call for 4, so the minimum of 20 holds instead.
    EXPECT_THAT(sizeIn(0.75f), testing::AllOf(testing::Gt(29.8f), testing::Le(30.01f)));
    EXPECT_EQ(sizeIn(0.1f), 20);
}

TEST(TextLayout, DrawsCentredCapitalsOverTheirOutlinesAtEveryScale) {
    for (const float scale : {0.3f, 0.5f, 1.0f}) {
        DrawList list;
        list.Reset({1000, 1000}, scale);
        TextLayout("H H", {.fontSize = 100}, {500, 500, 0, 0}).Draw(list, {}, {.outline = 0.1f});
        list.Finish();

        ASSERT_EQ(list.Quads().size(), 4u);
        // The space draws nothing, so two outline quads come first and the two letters follow. An
        // outline of 0.1 at size 100 reaches 10 units out.
        const Quad &outline = list.Quads()[0], &letter = list.Quads()[2];
        EXPECT_EQ(letter[0].color, Tint(kWhite));
        EXPECT_NEAR((letter[0].position.y + letter[2].position.y) / 2, 500, 1.5f);
        EXPECT_NEAR(letter[0].position.x - outline[0].position.x, 10, 1);
        EXPECT_NEAR(outline[2].position.y - letter[2].position.y, 10, 1);

        const float texels = (letter[0].uv.y - letter[2].uv.y) * list.Batches()[0].texture->Size().y;
        // Units times scale are screen pixels. A letter 70 units high at scale 0.5 covers 35
        // pixels and so must have between 49 and 73.5 texels.
        const float texelsToAPixel = texels / ((letter[2].position.y - letter[0].position.y) * scale);
        EXPECT_THAT(texelsToAPixel, testing::AllOf(testing::Gt(1.4f), testing::Lt(2.1f)));
    }
}

TEST(Font, AnOutlineWiderThanTheEyeOfALetterFillsIt) {
    FontFace face(kFontPath);
    const Bitmap outline = face.Rasterize('o', 50, 8).pixels;
    for (int x = 2; x < outline.Width() - 2; ++x) EXPECT_EQ(outline.At(x, outline.Height() / 2).a, 255) << x;
}

TEST(Font, WipesItsFullPageBetweenFramesInsteadOfStartingAnother) {
    Font font(kFontPath, kPageSize);
    const Font::Glyph first = font.GetGlyph('A', kRasterSize, 0);
    for (char32_t letter = 'B'; letter <= 'z'; ++letter) {
        Time::BeginFrame(kFrame);
        // This letter is asked for first in the frame, so making room for the next one must not
        // spoil it.
        const Font::Glyph held = font.GetGlyph('H', kRasterSize, 0);
        const Font::Glyph glyph = font.GetGlyph(letter, kRasterSize, 0);
        ASSERT_EQ(glyph.texture, first.texture) << static_cast<char>(letter);
        EXPECT_EQ(InkOf(glyph), Rasterized(letter)) << static_cast<char>(letter);
        EXPECT_EQ(InkOf(held), Rasterized('H')) << static_cast<char>(letter);
    }
}

TEST(Font, KeepsAFullPageWhoseGlyphsAreStillInUse) {
    Font font(kFontPath, kPageSize);
    const auto places = [&] {
        std::vector<Vec2> corners;
        for (char32_t letter = 'A'; letter <= 'T'; ++letter)
            corners.push_back(font.GetGlyph(letter, kRasterSize, 0).uv.min);
        return corners;
    };
    const std::vector<Vec2> first = places();
    EXPECT_GT(first.back().y, 0.75f) << "the page is full";
    for (int frame = 0; frame < 3; ++frame) {
        // A new frame is the chance to wipe the page; glyphs asked for again in each frame must
        // keep their places.
        Time::BeginFrame(kFrame);
        EXPECT_EQ(places(), first);
    }
}

TEST(Font, CarriesOnWithANewPageWhenOneFillsWithinAFrame) {
    Font font(kFontPath, kPageSize);
    const Font::Glyph first = font.GetGlyph('A', kRasterSize, 0);
    // No frame begins in this loop, so the letters beyond the page's capacity can't be given room
    // by wiping it.
    for (char32_t letter = 'B'; letter <= 'Z'; ++letter) {
        const UvRect uv = font.GetGlyph(letter, kRasterSize, 0).uv;
        ASSERT_TRUE(uv.max.x <= 1 && uv.min.y <= 1);
    }

    const Font::Glyph again = font.GetGlyph('A', kRasterSize, 0);
    EXPECT_NE(again.texture, first.texture);
    EXPECT_EQ(again.rect, first.rect);
    // The first page must stay intact, as quads of this frame may still point to it.
    EXPECT_EQ(InkOf(first), Rasterized('A'));
    EXPECT_THAT([] { Font("lost.otf"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lost.otf")));
}

}  // namespace
