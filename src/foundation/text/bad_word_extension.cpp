/*
 * Searches a text for listed words by turning each word into a regular expression, and checks
 * which characters a text holds. The searches share the list set by `Init` and find nothing before
 * it is set. `AddRegex` writes the expression, `BadWordMatchers` compiles it, and the search
 * functions run the resulting patterns over the input.
 */
#include "foundation/text/bad_word_extension.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/core.h>

#include "foundation/text/pattern.h"
#include "foundation/utils/utf8.h"

namespace {

// Goes between square brackets, where "-" must stay last and "^" must not come first to mean
// themselves.
constexpr std::string_view kPunctuationClass = R"("!#$%&'()*+,./:;<=>?@^_`~-)";
constexpr std::string_view kOptionalBoundary = R"(\b?)";
constexpr std::string_view kAcceptedCharacters =
    " 0123456789AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍ"
    "ÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVWXYÝỲ"
    "ỶỸỴZ^_aáàảãạâầấẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịj"
    "klmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvwxyýỳỷỹỵz~";

std::shared_ptr<const std::vector<std::string>> words;

/// Of the list as it is now.
std::vector<Pattern> BadWordMatchers() {
    // Keeps each word's pattern, so a word is compiled only at its first use; a copied `Pattern`
    // shares the compiled code.
    static std::map<std::string, Pattern> compiled;
    std::vector<Pattern> matchers;
    if (!words) return matchers;
    for (const std::string& word : *words) {
        if (!compiled.contains(word)) {
            // PCRE2 refuses a quantifier on a bare word boundary.
            std::string expression = BadWordExtension::AddRegex(word);
            // Cuts off the closing boundary by its length, so `AddRegex` must keep it at the very
            // end.
            expression.resize(expression.size() - kOptionalBoundary.size());
            compiled.emplace(word, Pattern(expression + R"((?:\b)?)"));
        }
        matchers.push_back(compiled.at(word));
    }
    return matchers;
}

}  // namespace

void BadWordExtension::Init(std::shared_ptr<const std::vector<std::string>> badWords) {
    if (badWords && !badWords->empty()) words = std::move(badWords);
}

bool BadWordExtension::initialized() {
    return words != nullptr;
}

std::string BadWordExtension::AddRegex(std::string_view word) {
    std::string letters;
    for (const std::string_view character : Utf8::Characters(word)) {
        letters += fmt::format("{}([{}]*)", Pattern::Escape(character), kPunctuationClass);
    }
    return fmt::format(R"(\b({}){})", letters, kOptionalBoundary);
}

bool BadWordExtension::IsContainBadwords(std::string_view input) {
    return std::ranges::any_of(BadWordMatchers(),
                               [input](const Pattern& matcher) { return !matcher.FindAll(input).empty(); });
}

std::string BadWordExtension::FilterBadwords(std::string input) {
    // Punctuation after the last letter belongs to the match: for the word "bad", "b.a-d! day"
    // becomes "*beep* day". Each word works on the text that the one before it left.
    for (const Pattern& matcher : BadWordMatchers()) {
        input = matcher.Replace(input, [](const Pattern::Match&) { return "*beep*"; });
    }
    return input;
}

bool BadWordExtension::IsMatchAcceptChars(std::string_view input) {
    static const std::vector<std::string_view> accepted = Utf8::Characters(kAcceptedCharacters);
    return std::ranges::all_of(Utf8::Characters(input),
                               [](auto character) { return std::ranges::count(accepted, character) > 0; });
}

bool BadWordExtension::IsContainsSpecialCharacter(std::string_view input) {
    return std::ranges::none_of(input, [](unsigned char c) { return c < 0x80 && std::ispunct(c); });
}
