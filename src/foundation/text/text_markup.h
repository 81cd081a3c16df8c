// Expands custom tags in a text: `<name a="1"/>`, and `<name a="1">inner text</name>` on one line.
// Letter case counts neither in the names of tags nor in those of attributes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TextMarkupToken {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    TextMarkupToken(std::string innerText, Attributes attributes)
        : InnerText(std::move(innerText)), _attributes(std::move(attributes)) {}

    std::optional<std::string> operator[](std::string_view name) const;
    int GetInteger(std::string_view name, int defaultValue) const;

    std::string InnerText;

private:
    Attributes _attributes;
};

namespace TextMarkup {

using Replacement = std::function<std::string(const TextMarkupToken&)>;

void Register(std::string_view tagName, bool supportsInnerText, Replacement replacement);

/// Each registered tag in turn works on what the one before has left. A tag that repeats an
/// attribute stays as it stands.
std::string Execute(std::string input);

}  // namespace TextMarkup
