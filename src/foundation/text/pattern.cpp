/*
 * Wraps PCRE2: the constructor compiles an expression once, and copies of a `Pattern` share the
 * compiled code. `FindAll` returns views into the searched text, so that text must outlive them.
 * `Replace` builds its result from those views.
 */
#include "foundation/text/pattern.h"

#include <cctype>
#include <stdexcept>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

namespace {

// An empty view may hold a null pointer, so PCRE2 is given a real one instead.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
    constexpr uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF;
    int error = 0;
    PCRE2_SIZE place = 0;
    _code.reset(pcre2_compile(Bytes(expression), expression.size(), kOptions, &error, &place, nullptr),
                &pcre2_code_free);
    if (!_code) throw std::invalid_argument(fmt::format("Broken pattern at {}: {}", place, expression));
}

std::string Pattern::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Only punctuation gets a backslash, since before a letter it would start an escape such
        // as `\b`.
        if (std::ispunct(static_cast<unsigned char>(c))) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(_code.get(), nullptr), &pcre2_match_data_free);
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());

    std::vector<Match> matches;
    // Searches the whole text from an offset, not a cut-off rest, so `\b` still sees the character
    // before. Each match overwrites `bounds`, whose end is the next start; an empty match could
    // leave it in place and repeat forever. No match and an error both end the loop.
    for (size_t from = 0;
         pcre2_match(_code.get(), Bytes(text), text.size(), from, PCRE2_NOTEMPTY, data.get(), nullptr) > 0;
         from = bounds[1]) {
        Match& match = matches.emplace_back(pcre2_get_ovector_count(data.get()));
        for (size_t group = 0; group < match.size(); ++group) {
            const PCRE2_SIZE start = bounds[2 * group];
            if (start != PCRE2_UNSET) match[group] = text.substr(start, bounds[2 * group + 1] - start);
        }
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const Match&)>& replacement) const {
    std::string result;
    size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        // Relies on the match pointing into `text` itself.
        const auto start = static_cast<size_t>(match[0].data() - text.data());
        result.append(text.substr(copied, start - copied)).append(replacement(match));
        copied = start + match[0].size();
    }
    return result.append(text.substr(copied));
}
