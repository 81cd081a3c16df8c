// The body that the seven tables of building stats share: a row for each card level and star.
#pragma once

#include "foundation/table/config_data_table.h"
#include "gamedata/define/enums.h"

namespace TD {
class Unit;
}

/// One line of an upgrade screen.
struct BuildingStatInfo {
    BuildingStatType StatType{};
    std::string Value;
    std::string NextLevelBonus;  // "+1.25"; empty when the next level gains nothing

    bool operator==(const BuildingStatInfo&) const = default;
};

struct BuildingStatRecord {
    virtual ~BuildingStatRecord() = default;

    /// Writes the row into the unit's stats and, for a tower, its first weapon.
    virtual void ApplyStat(TD::Unit& unit) const;

    int Level = 0;
    int Star = 0;
    double HP = 0;
};

class IBuildingStatTable {
public:
    using Stats = std::vector<BuildingStatType>;

    /// Which stats each of the three lists shows. A stat is read from the column of its name.
    struct Lists {
        Stats all;
        Stats levelUp;
        Stats upStar;
    };

    /// The last row with that level and star, or else the level's last row: check its `Star`.
    /// Null when the level has none.
    virtual const BuildingStatRecord* GetByLevelAndStar(int level, int star) const = 0;

    // All three compare with the next level at the same star, and are empty for a level without rows.
    std::vector<BuildingStatInfo> GetAllStatsInfo(int level, int star) const;
    std::vector<BuildingStatInfo> GetStatsInfoLevelUp(int level, int star) const;
    std::vector<BuildingStatInfo> GetStatsInfoUpStar(int level, int star) const;

protected:
    IBuildingStatTable(Lists lists, std::vector<Column> columns)
        : _lists(std::move(lists)), _statColumns(std::move(columns)) {}
    ~IBuildingStatTable() = default;

private:
    std::vector<BuildingStatInfo> Lines(const Stats& stats, int level, int star) const;

    Lists _lists;
    std::vector<Column> _statColumns;
};

template <std::derived_from<BuildingStatRecord> T>
class BuildingStatTable : public ConfigDataTable<T>, public IBuildingStatTable {
public:
    const T* GetByLevelAndStar(int level, int star) const final {
        const std::span<const T*> rows = this->GetRecordsByIndex("Level", level);
        const auto row =
            std::find_if(rows.rbegin(), rows.rend(), [star](const T* it) { return it->Star == star; });
        return row != rows.rend() ? *row : (rows.empty() ? nullptr : rows.back());
    }

protected:
    explicit BuildingStatTable(Lists lists) : IBuildingStatTable(std::move(lists), ColumnsOf<T>()) {}

private:
    void RebuildIndex() final {
        this->template RebuildIndexByField<int>("Level", true);
        this->template RebuildIndexByField<int>("Star", true);
    }
};
