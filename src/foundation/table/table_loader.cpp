/*
 * Fills a table from tab-separated text that comes from a string, a resource, a bundle or a file.
 * Each way in splits the text into lines, skips the header and reads rows up to the first empty
 * line, then rebuilds the indexes. A bad row is logged and left out, and the rows after it are
 * still read. Records are appended to those already there.
 */
#include "foundation/table/table_loader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/core/type_name.h"
#include "engine/data/resources.h"
#include "foundation/files/file_utils.h"
#include "foundation/table/text_asset.h"
#include "foundation/utils/text_utils.h"
#include "foundation/utils/utf8.h"
#include "platform/log.h"

namespace {

// Goes through the text once and does not search what it has put in. `from` must not be empty, or
// the loop would never advance.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    result.append(text);
    return result;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

void TableLoader::LoadFromString(std::string_view data) {
    if (data.empty() || _fields.empty()) return;
    const std::string text = Replace(data, "sep=\t\n", "");
    const std::vector<std::string_view> lines = SplitText(text, '\n');
    const std::string name = FullTypeName(_record);
    for (int i = 1; i < std::ssize(lines) && !lines[i].empty(); ++i)
        ReadRow(lines[i], i + 1, name, Source::String);
    RebuildIndex();
}

// A file in the data folder goes before a packed resource, and the name with ".csv" before the
// bare one. When none is found, the table and its indexes stay as they were.
void TableLoader::LoadFromAssetPath(std::string_view path) {
    std::optional<std::string> bytes = ReadFile(fmt::format("{}/{}.csv", DataFolder(), path));
    if (!bytes) bytes = Resources::Read(std::string(path) + ".csv");
    if (!bytes) bytes = Resources::Read(path);
    if (!bytes) return Log::Info("not found or not readable");
    LoadLines(Utf8::FromFileBytes(*bytes), path, Source::AssetPath);
}

void TableLoader::LoadFromAssetBundle(const TextAsset* textAsset, std::string_view path) {
    if (textAsset && !_fields.empty()) LoadLines(textAsset->text, path, Source::Stream);
}

// Unlike an asset path, a file that cannot be opened throws.
void TableLoader::LoadFromFilePath(const std::string& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::system_error(errno, std::generic_category(), path);
    LoadLines(Utf8::FromFileBytes(*bytes), path, Source::Stream);
}

void TableLoader::LoadLines(std::string_view text, std::string_view name, Source source) {
    // "\r\n" has to go first: replacing "\r" alone would turn it into two line ends, and the empty
    // line between them would stop the reading.
    const std::string plain = Replace(Replace(text, "\r\n", "\n"), "\r", "\n");
    const std::vector<std::string_view> lines = SplitText(plain, '\n');
    const int header = lines.front().find("sep=\t") == std::string_view::npos ? 0 : 1;
    // Numbers count records here, from 1, whether or not a "sep=" line comes before the header.
    for (int i = header + 1; i < std::ssize(lines) && !lines[i].empty(); ++i)
        ReadRow(lines[i], i - header, name, source);
    RebuildIndex();
}

void TableLoader::ReadRow(std::string_view line, int number, std::string_view name, Source source) {
    const std::vector<std::string_view> cells = SplitText(line, '\t');
    if (cells.size() < _fields.size()) {
        Log::Write(LogLevel::Error, line);
        return Log::Error("Load config {} line {} error {},{}", name, number, cells.size(), _fields.size());
    }

    // The record is added before it is filled, so that the cells are written straight into their
    // final place.
    void* record = AppendRecord();
    size_t at = 0;
    while (at < _fields.size() && _fields[at].read(cells[at], _fields[at].locate(record))) ++at;
    // `at` stops at the first cell that does not convert: with three columns and a bad second cell
    // it is 1, and the record is taken out again.
    if (at == _fields.size()) return;

    DropLastRecord();
    if (source == Source::String) {
        const Column& column = _fields[at];
        return Log::Error("Conver Error {}-{}-{}-{}", at, cells[at], column.name, FullTypeName(*column.type));
    }
    Log::Error("{}{}", source == Source::AssetPath ? fmt::format("{} | ", at) : "", cells[at]);
    Log::Error("Load config {} line {} error text:{}", name, number, line);
}

// The exact type matters because callers cast untyped pointers by it: asking for `int` on an
// `int64_t` column throws.
const Column& TableLoader::ColumnNamed(std::string_view name, const std::type_info& type) const {
    const auto column = std::ranges::find(_fields, name, &Column::name);
    if (column == _fields.end()) throw std::logic_error(fmt::format("Field [{}] not found", name));
    if (*column->type != type)
        throw std::logic_error(fmt::format("Field [{}] is no {}", name, FullTypeName(type)));
    return *column;
}

void TableLoader::LogRepeatedKey(std::string_view key) const {
    Log::Error("Trung id: {},{}", FullTypeName(_record), key);
}
