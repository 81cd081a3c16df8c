// Reads tab-separated text into the records of a table, whatever their type.
//
// The first line is a header and is not read; a spreadsheet's "sep=" hint may stand before it.
// Each line after it is a row, up to the first empty line. Cells go to columns by position, and
// extra cells are ignored. A row that is short or does not convert is logged and left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/table/columns.h"

struct TextAsset;

/// A load appends to the rows that are there.
class IBexConfigDataTable {
public:
    virtual ~IBexConfigDataTable() = default;

    /// The file `path` + ".csv" in the data folder, or else the resource of that name, or else the
    /// resource `path` itself. Without any it only logs.
    virtual void LoadFromAssetPath(std::string_view path) = 0;
    /// `path` names the table in the log. Null does nothing.
    virtual void LoadFromAssetBundle(const TextAsset* textAsset, std::string_view path) = 0;
    /// Only here a carriage return does not end a line. The empty text does nothing.
    virtual void LoadFromString(std::string_view data) = 0;
    /// Throws `std::system_error` when the file cannot be read.
    virtual void LoadFromFilePath(const std::string& path) = 0;
    virtual bool HasData() const = 0;
};

class TableLoader : public IBexConfigDataTable {
public:
    TableLoader(const TableLoader&) = delete;

    void LoadFromAssetPath(std::string_view path) final;
    void LoadFromAssetBundle(const TextAsset* textAsset, std::string_view path) final;
    void LoadFromString(std::string_view data) final;
    void LoadFromFilePath(const std::string& path) final;

protected:
    TableLoader(const std::type_info& record, std::vector<Column> columns)
        : _record(record), _fields(std::move(columns)) {}

    /// Runs at the end of every load, for a table to build its indexes.
    virtual void RebuildIndex() {}

    /// Throws `std::logic_error` unless there is such a column and it is of that type.
    const Column& ColumnNamed(std::string_view name, const std::type_info& type) const;
    void LogRepeatedKey(std::string_view key) const;

private:
    /// Each way of loading words the complaint about a cell differently.
    enum class Source { String, AssetPath, Stream };

    virtual void* AppendRecord() = 0;
    virtual void DropLastRecord() = 0;

    void LoadLines(std::string_view text, std::string_view name, Source source);
    void ReadRow(std::string_view line, int number, std::string_view name, Source source);

    const std::type_info& _record;
    std::vector<Column> _fields;
};
