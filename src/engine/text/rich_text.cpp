/*
 * Turns UTF-8 text with markup into a list of `RichCharacter`, each carrying the size, boldness
 * and colour in force where it stands. `Parse` walks the bytes once and tries `ReadTag` at a '<'
 * that has a matching '>'; a tag it refuses is shown as plain text. Each style has its own stack,
 * so closing one returns to the value around it, and different styles may overlap without nesting.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/render/sprite_atlas.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kNone = std::string_view::npos;
constexpr float kMaxNumber = 10000;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},     {"blue", "#00f"}, {"green", "#0f0"}, {"grey", "#808080"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},  {"white", "#fff"}, {"yellow", "#ff0"}};

/// Reads the character at `at` and steps over it. A broken sequence gives up only the bytes that fit it.
char32_t NextCharacter(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes. A count
    // of one is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the lead's payload bits. For E2 82 AC that is 2, which the loop extends to 0x82 and
    // then 0x20AC, the euro sign.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left unread, so E2 followed by 'A' gives a replacement
        // character and then the 'A'.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text[at++] & 0x3F);
    }
    // Refuses codes written in more bytes than they need: C0 AF would decode to 0x2F, below the
    // 0x80 where two bytes begin.
    constexpr char32_t kSmallest[] = {0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[length - 2] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

/// The value of `key=value` or `key="value"` inside a tag; empty when it has none.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    for (size_t at = tag.find(key); at != kNone; at = tag.find(key, at + 1)) {
        std::string_view rest = tag.substr(at + key.size());
        // The key must start the tag or follow a space, and '=' must come right after it, so a
        // search for `size` passes over `fontsize=3`.
        if ((at > 0 && tag[at - 1] != ' ') || !rest.starts_with('=')) continue;
        const bool isQuoted = rest.starts_with("=\"");
        rest.remove_prefix(isQuoted ? 2 : 1);
        // Without a closing quote the value runs to the end of the tag.
        return rest.substr(0, rest.find(isQuoted ? '"' : ' '));
    }
    return {};
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, code] : kNamedColors) {
        if (text == name) return Color::Parse(code);
    }
    return Color::Parse(text);
}

/// A plain number, a percentage of `base`, or with a sign a step from `base`.
std::optional<float> ReadSize(std::string_view text, float base) {
    const bool isStep = text.starts_with('+') || text.starts_with('-');
    const bool isShare = text.ends_with('%');
    // `from_chars` takes a minus sign but no plus, so only the plus is removed.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (isShare) text.remove_suffix(1);

    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so `12px` is refused. `from_chars` also reads `inf` and
    // `nan`, hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // With a base of 40, `50%` gives 20, `+10` gives 50 and `-25%` gives -10 + 40 = 30.
    return std::clamp((isShare ? base * value / 100 : value) + (isStep ? base : 0), 0.0f, kMaxNumber);
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<RichCharacter> Parse(std::string_view text, bool readsTags) {
        for (size_t at = 0; at < text.size();) {
            _source = at;
            // Stopping at another '<' as well keeps a lone one from swallowing a later tag: in `a
            // < b <b>` the first is shown and the second opens bold.
            const size_t end = readsTags && text[at] == '<' ? text.find_first_of("<>", at + 1) : kNone;
            if (end != kNone && text[end] == '>' && ReadTag(text.substr(at + 1, end - at - 1))) {
                at = end + 1;
                continue;
            }
            const char32_t code = NextCharacter(text, at);
            // Other control characters are dropped, so a carriage return before a newline leaves
            // just the newline.
            if (code >= ' ' || code == '\n' || code == '\t') Add(code == '\t' ? U' ' : code);
        }
        return std::move(_characters);
    }

private:
    // The reference is good only until the next `Add`, which may move the characters.
    RichCharacter& Add(char32_t code) {
        return _characters.emplace_back(
            RichCharacter{.code = code,
                          .source = _source,
                          .size = _sizes.empty() ? _fontSize : _sizes.back(),
                          .isBold = !_bolds.empty(),
                          .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())});
    }

    /// False when it is no tag after all.
    bool ReadTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        if (tag == "b") return Open(_bolds, std::optional(true));
        if (name == "color") return Open(_colors, ReadColor(Attribute(tag, name)));
        // Percentages and steps count from the label's font size, not the enclosing tag's: at 40,
        // `50%` inside another `50%` is still 20.
        if (name == "size") return Open(_sizes, ReadSize(Attribute(tag, name), _fontSize));
        if (tag == "/b") return Close(_bolds);
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        // Accepts both `sprite="path"` and `sprite name="path"`.
        if (name == "sprite") return AddPicture(Attribute(tag, tag.starts_with("sprite=") ? name : "name"));
        if (name == "quad") return AddGap(tag);
        if (tag == "br") Add('\n');
        return tag == "br";
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // An unreadable value opens nothing, and the false makes the tag appear as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open is still consumed and not shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool AddPicture(std::string_view path) {
        const SpritePtr sprite = FindSprite(path);
        // Returns before anything is added, so an unknown sprite leaves its tag visible as text.
        if (!sprite) return false;
        RichCharacter& picture = Add(0);
        picture.sprite = sprite;
        // The width is relative to the height: a sprite of 64 by 32 gets 2.
        picture.width = sprite->size.x / sprite->size.y;
        return true;
    }

    bool AddGap(std::string_view tag) {
        RichCharacter& gap = Add(0);
        // Without a readable size the gap keeps the one that `Add` took from the surrounding text.
        gap.size = ReadSize(Attribute(tag, "size"), _fontSize).value_or(gap.size);
        // The base is 1, so `50%` and `0.5` mean the same width.
        gap.width = ReadSize(Attribute(tag, "width"), 1).value_or(1);
        return true;
    }

    float _fontSize;
    size_t _source = 0;
    std::vector<bool> _bolds;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<RichCharacter> _characters;
};

}  // namespace

// Each call has its own parser, so a tag left open ends with its text.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize, bool readsTags) {
    return Parser(fontSize).Parse(text, readsTags);
}
