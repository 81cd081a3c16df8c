// The base of every data table: typed records in file order, and indexes on their columns.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/data/ordered_map.h"
#include "foundation/table/table_loader.h"
#include "foundation/utils/numbers.h"

/// `T` names its columns with `TABLE_COLUMNS`. A record stays where it is as long as its table lives.
/// `TIndex` is always the column's exact type; any other is a `std::logic_error`.
template <class T>
class ConfigDataTable : public TableLoader {
public:
    /// The records of each key, in load order.
    template <class TIndex>
    using IndexField = std::unordered_map<TIndex, std::vector<const T*>>;

    ConfigDataTable() : TableLoader(typeid(T), ColumnsOf<T>()) {}

    const std::deque<T>& Records() const { return _records; }
    bool HasData() const final { return !_records.empty(); }

    /// The earliest record with that key, or null.
    template <class TIndex>
    const T* GetRecordByIndex(std::string_view fieldName, const TIndex& key) const {
        const std::span<const T*> records = GetRecordsByIndex(fieldName, key);
        return records.empty() ? nullptr : records.front();
    }

    /// The index's own list, so reordering it lasts; empty for a miss. Good until the next load.
    template <class TIndex>
    std::span<const T*> GetRecordsByIndex(std::string_view fieldName, const TIndex& key) const {
        IndexField<TIndex>* index = GetIndexField<TIndex>(fieldName);
        if (!index) return {};
        const auto entry = index->find(key);
        return entry == index->end() ? std::span<const T*>() : entry->second;
    }

    /// Null when the column has no index.
    template <class TIndex>
    IndexField<TIndex>* GetIndexField(std::string_view fieldName) const {
        const std::shared_ptr<void>* index = _rebuildIndexDic.Find(fieldName);
        if (!index) return nullptr;
        ColumnNamed(fieldName, typeid(TIndex));
        return static_cast<IndexField<TIndex>*>(index->get());
    }

protected:
    /// Without `canMulti` a repeated key is logged, and kept all the same.
    template <class TIndex>
    void RebuildIndexByField(std::string_view fieldName, bool canMulti = false) {
        const Column& column = ColumnNamed(fieldName, typeid(TIndex));
        const auto index = std::make_shared<IndexField<TIndex>>();
        _rebuildIndexDic[column.name] = index;
        for (T& record : _records) {
            const TIndex& key = *static_cast<TIndex*>(column.locate(&record));
            std::vector<const T*>& records = (*index)[key];
            if (!canMulti && !records.empty()) LogRepeatedKey(KeyText(key));
            records.push_back(&record);
        }
    }

private:
    template <class TIndex>
    static std::string KeyText(const TIndex& key) {
        if constexpr (NamedEnum<TIndex>) {
            return EnumName(key);
        } else if constexpr (std::is_floating_point_v<TIndex>) {
            return NumberText(key);
        } else if constexpr (std::is_integral_v<TIndex>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }

    void* AppendRecord() final { return &_records.emplace_back(); }
    void DropLastRecord() final { _records.pop_back(); }

    /// No load calls it: a second load appends.
    void Clear() {
        _records.clear();
        _rebuildIndexDic.clear();
    }

    std::deque<T> _records;
    OrderedMap<std::string_view, std::shared_ptr<void>> _rebuildIndexDic;
};
