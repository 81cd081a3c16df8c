// Reads text with markup into characters that know their look. The tags are:
//
//     <b>bold</b>
//     <color=#ffc32b>gold</color>, <color=red>named</color>
//     <size=60>absolute</size>, <size=150%>relative</size>, <size=+8>larger</size>
//     <sprite=ui/coin> or <sprite name="ui/coin">     a picture, one em high
//     <quad name=coin size=30 width=1 />              a gap `size` high and `width` times as wide
//     <br>
//
// A tag left open runs to the end, a stray closing tag is dropped, and anything else in angle brackets is
// text. Bytes that are not UTF-8 read as U+FFFD.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

struct RichCharacter {
    /// 0 for a picture or a gap.
    char32_t code = 0;
    /// Where it starts in the text, in bytes.
    size_t source = 0;
    /// The em, in the units of the font size.
    float size = 0;
    /// Of a picture or gap, in ems.
    float width = 0;
    bool isBold = false;
    std::optional<Color> color;
    SpritePtr sprite;
};

std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize, bool readsTags = true);
