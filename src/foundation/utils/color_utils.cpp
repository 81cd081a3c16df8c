#include "foundation/utils/color_utils.h"

#include <charconv>
#include <stdexcept>

#include "foundation/utils/numbers.h"
#include "platform/log.h"

namespace BexUtils {

namespace {

constexpr size_t kDigits = 6;

std::string_view WithoutHash(std::string_view hex) {
    return hex.substr(hex.size() == kDigits + 1 ? 1 : 0);
}

std::optional<uint32_t> ReadHex(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, value, 16);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::string HexText(int value) {
    return fmt::format("#{:06X}", static_cast<uint32_t>(value));
}

}  // namespace

Color HexToColor(std::string_view hex, uint8_t alpha) {
    hex = WithoutHash(hex);
    const std::optional<uint32_t> rgb =
        hex.size() >= kDigits ? ReadHex(hex.substr(0, kDigits)) : std::nullopt;
    if (!rgb) {
        Log::Error("A colour needs six hexadecimal digits");
        Log::Write(LogLevel::Error, hex);
        return kWhite;
    }
    const auto channel = [](uint32_t byte) { return static_cast<float>(byte & 0xFF) / 255; };
    return {channel(*rgb >> 16), channel(*rgb >> 8), channel(*rgb), channel(alpha)};
}

std::string ColorToHex(Color color) {
    return HexText(ColorToInt(color));
}

int HexToInt(std::string_view hex) {
    const std::optional<uint32_t> value = ReadHex(WithoutHash(hex));
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal number", hex));
    return static_cast<int>(*value);
}

Color IntToColor(int colorValue) {
    const std::string hex = HexText(colorValue);
    Log::Write(LogLevel::Error, hex);
    return HexToColor(hex);
}

int ColorToInt(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace BexUtils
