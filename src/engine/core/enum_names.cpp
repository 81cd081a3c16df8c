/*
 * Reads an enumeration's names and values from the text of its declaration and searches them in
 * that order. The entries keep views of the text, so it must outlive the table; the macros pass
 * string literals, which do.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace {

std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
    while (!Trim(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // Takes the comma too; the last item may have none.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const size_t equals = item.find('=');
        // Counts on as the language does: None = -1, Helmet, Armor gives -1, 0 and 1.
        int value = _entries.empty() ? 0 : _entries.back().value + 1;
        if (equals != std::string_view::npos) {
            const std::string_view number = Trim(item.substr(equals + 1));
            const char* end = number.data() + number.size();
            // Parsing stops early at an expression such as 1 << 2, which then throws instead of
            // passing as 1.
            if (std::from_chars(number.data(), end, value).ptr != end) {
                throw std::logic_error(fmt::format("{}: \"{}\" is not a plain integer", typeName, number));
            }
        }
        _entries.push_back({Trim(item.substr(0, equals)), value});
    }
}

std::optional<std::string_view> EnumTable::NameOf(int value) const {
    // When several names share a value, the first one declared is found.
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    // The exact spelling wins, since two names may differ only in case.
    auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end() && ignoreCase) {
        entry = std::ranges::find_if(_entries, [name](const Entry& other) {
            return std::ranges::equal(other.name, name, {}, Lower, Lower);
        });
    }
    return entry == _entries.end() ? std::nullopt : std::optional(entry->value);
}
