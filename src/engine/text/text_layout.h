// Rich text set into a box, ready to draw. A layout does not depend on the window's size or on any
// colour, so a label keeps it until its text, format or box changes.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/placement.h"
#include "engine/text/rich_text.h"

class DrawList;

/// What decides where the characters go. Lengths are in the units of the box.
struct TextFormat {
    float fontSize = 40;
    /// Above 0, text that overflows its box shrinks until it fits, but not below this size.
    float minFontSize = 0;
    /// 0 is left or bottom, 1 right or top. Capitals are centred exactly at 0.5.
    Vec2 alignment{0.5f, 0.5f};
    float lineSpacing = 1;
    /// Lines break at spaces, and inside a word only when it is wider than the box.
    bool wraps = false;
    bool readsTags = true;

    bool operator==(const TextFormat&) const = default;
};

inline constexpr Color kInk{0x2b / 255.0f, 0x21 / 255.0f, 0x40 / 255.0f, 1};

/// Multiplies the colour of the letters, from the top of a capital to the baseline.
struct TextGradient {
    Color top = kWhite;
    Color bottom = kWhite;
};

/// How a layout is coloured. The alpha of `color` fades all of it, tagged colours and outline too.
struct TextPaint {
    Color color = kWhite;
    Color outlineColor = kInk;
    /// The outline's width in ems; 0 for none. It lies outside the letters and takes no room in the layout.
    float outline = 0;
    /// How far a second outline is dropped below the first, in ems.
    float shadow = 0;
    std::optional<TextGradient> gradient;
};

class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Placed {
        RichCharacter character;
        /// Its advance by the height of its line.
        Rect cell;
        float baseline = 0;
        int line = 0;
    };

    TextLayout() = default;
    /// Text that does not fit hangs out of `box` as its alignment has it.
    TextLayout(std::string_view text, const TextFormat& format, const Rect& box);

    /// The room the text asks for at its full size, wrapping at `maxWidth` if the format wraps.
    static Vec2 PreferredSize(std::string_view text, const TextFormat& format, float maxWidth = kUnlimited);

    /// Every character but the line breaks, in reading order.
    std::span<const Placed> Characters() const { return _characters; }
    int LineCount() const { return _lineCount; }
    /// The size after shrinking to fit.
    float FontSize() const { return _fontSize; }
    /// Around all lines.
    Rect Bounds() const { return _bounds; }

    /// Adds it to `list`, with glyphs made for the size at which they will reach the device.
    void Draw(DrawList& list, const Placement& placement, const TextPaint& paint) const;

private:
    std::vector<Placed> _characters;
    int _lineCount = 0;
    float _fontSize = 0;
    Rect _bounds;
};
