// Colours as hexadecimal texts and as integers of the form 0xRRGGBB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace BexUtils {

/// From "#RRGGBB" or "RRGGBB". Anything else is logged and gives opaque white.
Color HexToColor(std::string_view hex, uint8_t alpha = 255);
/// "#RRGGBB", without the alpha.
std::string ColorToHex(Color color);
/// Throws `std::invalid_argument` for a text that does not read.
int HexToInt(std::string_view hex);
/// Also writes the colour's text to the error log.
Color IntToColor(int colorValue);
int ColorToInt(Color color);

}  // namespace BexUtils
