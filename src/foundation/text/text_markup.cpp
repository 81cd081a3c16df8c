/*
 * Keeps a list of tag patterns, each with the function that writes its replacement. `Register`
 * adds to the list, and `Execute` runs the patterns over a text in the order of registration. For
 * each tag found, `Expand` splits up the attributes and hands them over as a token, whose lookups
 * use `FindAttribute` just as the check for repeats does.
 */
#include "foundation/text/text_markup.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/text/pattern.h"
#include "foundation/utils/numbers.h"

namespace {

/// The pattern's groups are the attributes and, in a paired tag, the inner text.
struct Replacer {
    Pattern pattern;
    TextMarkup::Replacement replacement;
};

std::vector<Replacer> replacers;

auto FindAttribute(const TextMarkupToken::Attributes& attributes, std::string_view name) {
    // The mark in front lets an empty name match too.
    const Pattern same(fmt::format("^#{}$", Pattern::Escape(name)));
    return std::ranges::find_if(
        attributes, [&](const auto& attribute) { return !same.FindAll('#' + attribute.first).empty(); });
}

std::string Expand(const Pattern::Match& tag, const TextMarkup::Replacement& replacement) {
    static const Pattern attributePattern(R"-((\w*)\s*=\s*"([^"]*)")-");
    TextMarkupToken::Attributes attributes;
    for (const Pattern::Match& attribute : attributePattern.FindAll(tag[1])) {
        if (FindAttribute(attributes, attribute[1]) != attributes.end()) return std::string(tag[0]);
        attributes.emplace_back(attribute[1], attribute[2]);
    }
    // Only the paired form has a second group; a self-closing tag gets an empty inner text.
    return replacement({std::string(tag.size() > 2 ? tag[2] : ""), std::move(attributes)});
}

}  // namespace

std::optional<std::string> TextMarkupToken::operator[](std::string_view name) const {
    const auto attribute = FindAttribute(_attributes, name);
    return attribute == _attributes.end() ? std::nullopt : std::optional(attribute->second);
}

int TextMarkupToken::GetInteger(std::string_view name, int defaultValue) const {
    return ParseNumber<int>((*this)[name].value_or("")).value_or(defaultValue);
}

void TextMarkup::Register(std::string_view tagName, bool supportsInnerText, Replacement replacement) {
    const std::string name = Pattern::Escape(tagName);
    // The possessive `*+` gives no characters back, so a broken tag fails without trying other
    // splits of its attributes. One group spans all the attributes, and `Expand` takes them apart.
    const std::string opening = fmt::format(R"(<{}\s*+((?:\w*+\s*+=\s*+"[^"]*+"\s*+)*+))", name);
    replacers.push_back({Pattern(opening + "/>"), replacement});
    // The inner text ends at the first closing tag of that name, even when the same tag is nested
    // in it.
    if (supportsInnerText)
        replacers.push_back({Pattern(fmt::format("{}>([^\n]*?)</{}>", opening, name)), replacement});
}

std::string TextMarkup::Execute(std::string input) {
    // A copy, since a replacement may register another tag.
    for (const Replacer& replacer : std::vector(replacers)) {
        // Tags in a replacement's output are expanded only by patterns that come later in the
        // list.
        input = replacer.pattern.Replace(
            input, [&](const Pattern::Match& tag) { return Expand(tag, replacer.replacement); });
    }
    return input;
}
