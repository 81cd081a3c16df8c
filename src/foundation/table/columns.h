// How a table's record names its columns, and how a cell becomes a value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/enum_names.h"
#include "foundation/time/date_time.h"

/// Names the members, inherited ones too, that the cells of a row go into, in order.
///
///     struct PriceRecord {
///         std::string Id;
///         int Cost = 0;
///         TABLE_COLUMNS(Id, Cost);
///     };
#define TABLE_COLUMNS(...)            \
    auto Cells() {                    \
        return std::tie(__VA_ARGS__); \
    }                                 \
    static constexpr std::string_view kColumnNames = #__VA_ARGS__

// Each is false for a cell that does not convert. White space counts only in texts and dates.
bool ReadCell(std::string_view cell, bool& value);
bool ReadCell(std::string_view cell, int& value);
bool ReadCell(std::string_view cell, int64_t& value);
bool ReadCell(std::string_view cell, float& value);
bool ReadCell(std::string_view cell, double& value);
bool ReadCell(std::string_view cell, DateTime& value);
bool ReadCell(std::string_view cell, std::string& value);

/// A name in any letter case. An empty cell is the lowest value, negative ones counting as highest.
std::optional<int> ReadEnumCell(std::string_view cell, const EnumTable& table);

template <NamedEnum E>
bool ReadCell(std::string_view cell, E& value) {
    const std::optional<int> number = ReadEnumCell(cell, TableOf(value));
    if (number) value = static_cast<E>(*number);
    return number.has_value();
}

/// One column, with the record's type erased.
struct Column {
    std::string_view name;
    const std::type_info* type;
    void* (*locate)(void* record);
    bool (*read)(std::string_view cell, void* value);
};

/// Gives each column its name from the text of a `TABLE_COLUMNS`.
std::vector<Column> NameColumns(std::vector<Column> columns, std::string_view names);

template <class Record, size_t kIndex>
Column ColumnOf() {
    using Value = std::remove_reference_t<std::tuple_element_t<kIndex, decltype(Record().Cells())>>;
    return {.type = &typeid(Value),
            .locate = [](void* record) -> void* {
                return &std::get<kIndex>(static_cast<Record*>(record)->Cells());
            },
            .read = [](std::string_view cell,
                       void* value) { return ReadCell(cell, *static_cast<Value*>(value)); }};
}

template <class Record>
std::vector<Column> ColumnsOf() {
    return []<size_t... I>(std::index_sequence<I...>) {
        return NameColumns({ColumnOf<Record, I>()...}, Record::kColumnNames);
    }(std::make_index_sequence<std::tuple_size_v<decltype(Record().Cells())>>{});
}
