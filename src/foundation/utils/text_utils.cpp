/*
 * Takes texts apart, edits them, and builds digests, identifiers and durations. The list and map
 * parsers all start from `SplitText`, and those that need numbers pass the pieces to
 * `ParseNumber`, dropping what fails. Both kinds of identifier begin with `NewUuid` and differ in
 * how they write its 16 bytes. `MinutesToDHM` either joins units itself or lets `Fill` and
 * `FillItem` work through the caller's format.
 */
#include "foundation/utils/text_utils.h"

#include <array>
#include <random>
#include <span>
#include <stdexcept>

#include <md5.h>

#include "engine/core/type_name.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/utf8.h"
#include "platform/log.h"

// The pieces are views into `text`, so its characters must outlive the result. "a;b;" gives "a",
// "b" and an empty piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

namespace BexUtils {

namespace {

using Uuid = std::array<uint8_t, 16>;

template <class Value>
OrderedMap<int, Value> ParsePairs(std::string_view text) {
    OrderedMap<int, Value> map;
    for (const std::string_view piece : SplitText(text, ';')) {
        const std::vector<std::string_view> parts = SplitText(piece, '_');
        // Skips "1_2_3" as well as the empty piece that a closing ";" leaves behind.
        if (parts.size() != 2) continue;
        const std::optional<int> key = ParseNumber<int>(parts[0]);
        const std::optional<Value> value = ParseNumber<Value>(parts[1]);
        if (key && value) map[*key] = *value;
    }
    return map;
}

// Each draw from the random device fills four bytes, so one identifier takes four draws.
Uuid NewUuid() {
    static std::random_device source;
    Uuid bytes;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = source();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> 8 * k);
    }
    // The masks keep the random low bits. Six of the 128 bits become fixed here and below, and 122
    // stay random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // variant
    return bytes;
}

/// `item` is "1" or "1:00".
std::string FillItem(std::string_view item, std::span<const int> values) {
    const std::vector<std::string_view> parts = SplitText(item, ':');
    // `SplitText` returns at least one piece, so the first exists. An index that does not read
    // becomes -1 and fails the range check below.
    const int index = ParseNumber<int>(parts[0]).value_or(-1);
    const std::string_view zeros = parts.size() > 1 ? parts[1] : "";
    if (index < 0 || index >= std::ssize(values) || zeros.find_first_not_of('0') != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{{{}}}\" is no format item", item));
    // The number of zeros is the minimum width: "2:00" with a value of 5 gives "05". Without zeros
    // the width is 0 and the number stands as it is.
    return fmt::format("{:0{}}", values[index], zeros.size());
}

std::string Fill(std::string_view format, std::span<const int> values) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        // Must be tested before the single brace. A doubled brace writes one and skips the other,
        // so "{{0}}" comes out as "{0}" and is not filled in.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += format[i++];
        } else if (rest.starts_with('{')) {
            const size_t end = rest.find('}');
            if (end == std::string_view::npos) throw std::invalid_argument("a format item is not closed");
            text += FillItem(rest.substr(1, end - 1), values);
            // Moves to the closing brace, and the loop's own step then passes it. For "{0}" `end`
            // is 2.
            i += end;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string UnitIfAny(int count, char unit) {
    return count > 0 ? fmt::format("{}{} ", count, unit) : "";
}

}  // namespace

std::vector<std::string> ParseStringToList(std::string_view text, char splitChar) {
    std::vector<std::string> list;
    for (const std::string_view piece : SplitText(text, splitChar)) {
        if (!piece.empty()) list.emplace_back(piece);
    }
    return list;
}

std::vector<int> ParseStringToListInt(std::string_view text, char splitChar) {
    std::vector<int> list;
    for (const std::string_view piece : SplitText(text, splitChar)) {
        // Pieces that fail leave no gap: "1,x,3" gives 1 and 3, so positions in the list may
        // differ from those in the text.
        if (const std::optional<int> number = ParseNumber<int>(piece)) list.push_back(*number);
    }
    return list;
}

OrderedMap<int, int> ParseStringToDicInt(std::string_view text) {
    return ParsePairs<int>(text);
}

OrderedMap<int, float> ParseStringToDicInt_Float(std::string_view text) {
    return ParsePairs<float>(text);
}

OrderedMap<int, std::string> ParseRewardPerTurn(std::string_view data) {
    OrderedMap<int, std::string> map;
    // Without this the empty text, which splits into one empty piece, would give an entry for turn
    // 0.
    if (data.empty()) return map;
    int turn = 0;
    for (const std::string_view piece : SplitText(data, '|')) map[turn++] = piece;
    return map;
}

std::string CropString(std::string_view source, int length) {
    constexpr std::string_view kEllipsis = "...";
    length = std::max(length, 0);
    const std::vector<std::string_view> characters = Utf8::Characters(source);
    // With a length of 5, a text of 8 characters is returned whole and one of 9 becomes 5 and the
    // dots. This also guarantees that the index below exists.
    if (std::ssize(characters) <= length + std::ssize(kEllipsis)) return std::string(source);
    // The characters are views into `source`, so the start of the first one dropped marks the cut,
    // and no multi-byte character is split.
    return std::string(source.data(), characters[length].data()).append(kEllipsis);
}

std::string ReverseString(std::string_view text) {
    // Reversing whole characters keeps their bytes in order. A combining accent counts as a
    // character of its own and ends up before its letter.
    const std::vector<std::string_view> characters = Utf8::Characters(text);
    std::string reversed;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character)
        reversed += *character;
    return reversed;
}

std::string MD5Sum(std::string_view text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // An empty view may hold a null pointer, so a real address is passed instead. The digest is
    // copied into the returned string before the local buffer goes.
    return MD5Data(reinterpret_cast<const uint8_t*>(text.empty() ? "" : text.data()), text.size(), digest);
}

std::string GenerateUid() {
    std::string text;
    for (const uint8_t byte : NewUuid()) text += fmt::format("{:02x}", byte);
    // These are positions in the finished text. Each dash shifts what follows, so they must be
    // inserted in ascending order.
    for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
    return text;
}

std::string CreatLongUID() {
    return GenerateUid();
}

std::string CreatShortUID() {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const Uuid bytes = NewUuid();
    std::string text;
    // Steps of 6 through 128 bits give 22 characters. The last has only two bits left and is
    // filled up with zeros.
    for (size_t bit = 0; bit < 8 * bytes.size(); bit += 6) {
        const size_t at = bit / 8;
        // Two neighbouring bytes hold any six bits that start in the first. At bit 6 the shift is
        // 4, which brings bits 6 to 11 to the bottom.
        const int window = bytes[at] << 8 | (at + 1 < bytes.size() ? bytes[at + 1] : 0);
        text += kDigits[window >> (10 - bit % 8) & 0x3F];
    }
    return text;
}

std::string SecondsToHMS(int total, int format) {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    const int hours = total / 3600;
    const int minutes = total % 3600 / 60;
    const int seconds = total % 60;
    switch (format) {
        case 0:
            return (hours > 0 ? fmt::format("{:02}:", hours) : "") +
                   fmt::format("{:02}:{:02}", minutes, seconds);
        // Units of zero are left out, so 3600 gives "1h " and 0 gives the empty text.
        case 1: return UnitIfAny(hours, 'h') + UnitIfAny(minutes, 'm') + UnitIfAny(seconds, 's');
        default: return "";
    }
}

std::string MinutesToDHM(int total, std::optional<std::string_view> format) {
    const int days = total / 1440;
    const int hours = total % 1440 / 60;
    const int minutes = total % 60;
    // The order of the array fixes what the item numbers mean.
    if (format) return Fill(*format, std::array{days, hours, minutes});
    // Minutes are written even when zero: 1500 gives "1d 1h 0m ", and 0 gives "0m ".
    return UnitIfAny(days, 'd') + UnitIfAny(hours, 'h') + fmt::format("{}m ", minutes);
}

void Assert(bool expression, std::string_view msgLabel, const Object* context) {
    // The numbered fields let the type name come first in the text although it is the last
    // argument. Without a context "ASSERT" takes its place.
    Log::Info(
        "<b><color=#0080ff>[{3}]</color></b> <i><color=#ffff00>{0}</color></i>: "
        "<b><color={1}>{2}</color></b>",
        msgLabel, expression ? "#00ff00" : "#ff5655", expression ? "OK" : "FAILED",
        context ? ShortTypeName(typeid(*context)) : "ASSERT");
}

}  // namespace BexUtils
