/*
 * Turns the text of table cells into typed values and gives columns their names. A reader's false
 * makes the table loader drop the row.
 */
#include "foundation/table/columns.h"

#include <algorithm>

#include "foundation/utils/numbers.h"
#include "foundation/utils/text_utils.h"
#include "foundation/utils/utf8.h"

namespace {

// A failed read leaves `value` as it was.
template <class T>
bool Store(const std::optional<T>& read, T& value) {
    if (read) value = *read;
    return read.has_value();
}

// Folds only the letters A to Z; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

// The words are trimmed first, the digits are not. A failed read still sets `value` to false.
bool ReadCell(std::string_view cell, bool& value) {
    const std::string_view word = Utf8::Trim(cell);
    value = cell == "1" || EqualsIgnoringCase(word, "true");
    return value || cell == "0" || EqualsIgnoringCase(word, "false");
}

bool ReadCell(std::string_view cell, int& value) {
    return Store(ParseNumber<int>(cell), value);
}

bool ReadCell(std::string_view cell, int64_t& value) {
    return Store(ParseNumber<int64_t>(cell), value);
}

bool ReadCell(std::string_view cell, float& value) {
    return Store(ParseNumber<float>(cell), value);
}

bool ReadCell(std::string_view cell, double& value) {
    return Store(ParseNumber<double>(cell), value);
}

bool ReadCell(std::string_view cell, DateTime& value) {
    return Store(DateTime::Parse(cell, "yyyy-MM-dd HH:mm:ss,fff"), value);
}

bool ReadCell(std::string_view cell, std::string& value) {
    value = cell;
    return true;
}

std::optional<int> ReadEnumCell(std::string_view cell, const EnumTable& table) {
    const std::string_view name = Utf8::Trim(cell);
    std::optional<int> lowest;
    for (const EnumTable::Entry& entry : table.Entries()) {
        if (!cell.empty() && !EqualsIgnoringCase(entry.name, name)) continue;
        // Compared as unsigned, -1 becomes the largest number, so among -1, 0 and 3 an empty cell
        // gives 0.
        if (!lowest || static_cast<unsigned>(entry.value) < static_cast<unsigned>(*lowest))
            lowest = entry.value;
    }
    return lowest;
}

// The names are views into `names`, which must outlive the columns. "Id, Cost" gives "Id" and
// "Cost"; fewer names than columns throws.
std::vector<Column> NameColumns(std::vector<Column> columns, std::string_view names) {
    const std::vector<std::string_view> pieces = SplitText(names, ',');
    for (size_t i = 0; i < columns.size(); ++i) columns[i].name = Utf8::Trim(pieces.at(i));
    return columns;
}
