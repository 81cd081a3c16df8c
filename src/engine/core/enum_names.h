// Enumerations that know the names of their values, for templates, tables, saves and keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares `enum class Name` with the given values. A value is a name or `Name = <integer>`.
///
///     NAMED_ENUM(EquipmentType, None = -1, Helmet, Armor, Weapon, Shoes);
#define NAMED_ENUM(Name, ...) NAMED_ENUM_WITH(inline, Name, __VA_ARGS__)

/// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) NAMED_ENUM_WITH(friend, Name, __VA_ARGS__)

#define NAMED_ENUM_WITH(linkage, Name, ...)                   \
    enum class Name : int;                                    \
    [[maybe_unused]] linkage const EnumTable& TableOf(Name) { \
        static const EnumTable table(#Name, #__VA_ARGS__);    \
        return table;                                         \
    }                                                         \
    enum class Name : int { __VA_ARGS__ }

/// The names and numbers of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Entry>& Entries() const { return _entries; }

    std::optional<std::string_view> NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

private:
    std::string_view _typeName;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOf(value); };

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto name = TableOf(value).NameOf(static_cast<int>(value));
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    const auto value = TableOf(E{}).ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
