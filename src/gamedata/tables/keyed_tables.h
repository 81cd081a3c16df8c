// The two shapes that most tables have: one row for each id, or one for each level.
#pragma once

#include "foundation/table/config_data_table.h"
#include "gamedata/define/enums.h"

template <class T>
class IdTable : public ConfigDataTable<T> {
public:
    using Key = decltype(T::Id);

    /// Null for a miss, as are all lookups of one row.
    const T* GetById(const Key& id) const { return this->GetRecordByIndex("Id", id); }

protected:
    void RebuildIndex() override { this->template RebuildIndexByField<Key>("Id"); }
};

template <class T>
class LevelTable : public ConfigDataTable<T> {
public:
    const T* GetByLevel(int level) const { return this->GetRecordByIndex("Level", level); }

protected:
    void RebuildIndex() override { this->template RebuildIndexByField<int>("Level"); }
};
