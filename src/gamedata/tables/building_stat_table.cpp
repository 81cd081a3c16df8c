/*
 * Turns building stat rows into the text lines of an upgrade screen. The three public queries
 * differ only in the stat list they hand to `Lines`, which fetches the rows of this level and the
 * next, finds each stat's column by name and formats the value and its gain by the column's number
 * type.
 */
#include "gamedata/tables/building_stat_table.h"

#include "combat/unit/unit.h"
#include "gamedata/rules/vel_utils.h"

namespace {

constexpr int kGainDecimals = 2;

// `BurnDuration` is read from a column of another name; every other stat needs a column spelled
// like its enumerator.
std::string ColumnNameOf(BuildingStatType stat) {
    return stat == BuildingStatType::BurnDuration ? "BurnInterval" : EnumName(stat);
}

// `Number` must be the column's exact type, because the cell is reached through an untyped
// pointer. The `dynamic_cast` gives the address of the complete row object, not of its base part.
template <class Number>
Number CellOf(const BuildingStatRecord& row, const Column& column) {
    return *static_cast<const Number*>(column.locate(const_cast<void*>(dynamic_cast<const void*>(&row))));
}

/// A float is printed and subtracted as a float, or 0.1 would read 0.10000000149.
template <class Number, class Shown = Number>
BuildingStatInfo Line(BuildingStatType stat, const Column& column, const BuildingStatRecord& row,
                      const BuildingStatRecord* next) {
    const Shown value = CellOf<Number>(row, column);
    const Shown gain = next ? CellOf<Number>(*next, column) - value : 0;
    const std::string gainText = VelUtils::RoundDoubleToString(gain, kGainDecimals);
    // A gain that rounds away is hidden: 0.004 becomes "0" at two decimals and leaves the text
    // empty, as does a drop or a missing next row.
    return {stat, NumberText(value), gain > 0 && gainText != "0" ? "+" + gainText : ""};
}

}  // namespace

void BuildingStatRecord::ApplyStat(TD::Unit& unit) const {
    unit.Stat().MaxHP = HP;
}

std::vector<BuildingStatInfo> IBuildingStatTable::GetAllStatsInfo(int level, int star) const {
    return Lines(_lists.all, level, star);
}

std::vector<BuildingStatInfo> IBuildingStatTable::GetStatsInfoLevelUp(int level, int star) const {
    return Lines(_lists.levelUp, level, star);
}

std::vector<BuildingStatInfo> IBuildingStatTable::GetStatsInfoUpStar(int level, int star) const {
    return Lines(_lists.upStar, level, star);
}

std::vector<BuildingStatInfo> IBuildingStatTable::Lines(const Stats& stats, int level, int star) const {
    const BuildingStatRecord* row = GetByLevelAndStar(level, star);
    if (!row) return {};
    const BuildingStatRecord* next = GetByLevelAndStar(level + 1, star);

    std::vector<BuildingStatInfo> lines;
    for (const BuildingStatType stat : stats) {
        const auto column = std::ranges::find(_statColumns, ColumnNameOf(stat), &Column::name);
        if (column == _statColumns.end()) throw std::logic_error("no column shows " + EnumName(stat));
        // Any type but float and int is read as a double, so a shown column must have one of these
        // three types.
        const auto line = *column->type == typeid(float) ? Line<float>
                          : *column->type == typeid(int) ? Line<int, double>
                                                         : Line<double>;
        lines.push_back(line(stat, *column, *row, next));
    }
    return lines;
}
