/*
 * Splits, trims and decodes text without a Unicode library. `FromFileBytes` picks an encoding by
 * the mark at the start; wide text then goes through `Decode`, which reads code units, joins
 * surrogate pairs and has `Append` write each code as UTF-8. `Characters` and `Trim` return views
 * into the caller's text, which must outlive them.
 */
#include "foundation/utils/utf8.h"

#include <algorithm>

namespace Utf8 {

namespace {

using namespace std::string_view_literals;

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::string_view kWhiteSpace[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// The length of the mark doubles as the width of a code unit: 2 bytes for UTF-16 and 4 for UTF-32.
struct WideEncoding {
    std::string_view mark;  // as long as one code unit
    bool bigEndian;

    char32_t UnitAt(std::string_view bytes, size_t at) const {
        // Collects the highest byte first, so little-endian bytes 41 00 are read from the back and
        // give 0x0041. The cast keeps bytes from 0x80 up from being sign-extended.
        char32_t unit = 0;
        for (size_t i = 0; i < mark.size(); ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : mark.size() - 1 - i)]);
        return unit;
    }
};

// The first mark begins with the third, so it is tried before it.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

void Append(std::string& text, char32_t code) {
    // Lone surrogates and codes past the Unicode range have no valid UTF-8 form. The upper limit
    // also means that three following bytes are enough.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+20AC needs two following bytes: the lead is E2, then come 82 and AC.
    text += static_cast<char>(kLeads[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

std::string Decode(std::string_view bytes, const WideEncoding& encoding) {
    const size_t width = encoding.mark.size();
    std::string text;
    // Starts behind the mark. An incomplete unit at the end is dropped.
    for (size_t at = width; at + width <= bytes.size(); at += width) {
        char32_t code = encoding.UnitAt(bytes, at);
        const char32_t next = at + 2 * width <= bytes.size() ? encoding.UnitAt(bytes, at + width) : 0;
        // Comparing all but the low ten bits tests for the ranges D800 to DBFF and DC00 to DFFF.
        const bool isSurrogatePair = code >> 10 == 0xD800 >> 10 && next >> 10 == 0xDC00 >> 10;
        if (isSurrogatePair) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF600, which is U+1F600.
            code = 0x10000 + ((code & 0x3FF) << 10 | (next & 0x3FF));
            at += width;
        }
        Append(text, code);
    }
    return text;
}

}  // namespace

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // The first byte is taken whatever it is, so each round advances even on a stray
        // continuation byte. Put together, the pieces give back the same text.
        const auto end = std::find_if_not(text.begin() + 1, text.end(), IsContinuation);
        characters.emplace_back(text.begin(), end);
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::string_view Trim(std::string_view text) {
    // Repeats until a round removes nothing, because one pass over the list can miss some. In a
    // tab followed by a space, the space is tried before the tab has gone.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

std::string FromFileBytes(std::string_view bytes) {
    for (const WideEncoding& encoding : kWideEncodings) {
        if (bytes.starts_with(encoding.mark)) return Decode(bytes, encoding);
    }
    constexpr std::string_view kMark = "\uFEFF";
    // Without a wide mark the bytes are copied unchecked, less a UTF-8 mark if there is one.
    return std::string(bytes.substr(bytes.starts_with(kMark) ? kMark.size() : 0));
}

}  // namespace Utf8
