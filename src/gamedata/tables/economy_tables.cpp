/*
 * Finds cost rows by a text key joined from an enumerator's name and a number, and lists the cards
 * a stage has unlocked.
 */
#include "gamedata/tables/economy_tables.h"

namespace {

// `Archer` and 3 give "Archer_3", which must match the row's `Id` text exactly.
std::string KeyOf(NamedEnum auto id, int number) {
    return EnumName(id) + "_" + std::to_string(number);
}

}  // namespace

const ConfigBuildingCostLevelRecord* ConfigBuildingCostLevel::GetByIdAndLevel(VelBuildingId id,
                                                                              int level) const {
    // Rows may share an `Id`, so the first whose `Level` column also agrees is taken.
    for (const ConfigBuildingCostLevelRecord* row : GetRecordsByIndex("Id", KeyOf(id, level))) {
        if (row->Level == level) return row;
    }
    return nullptr;
}

void ConfigBuildingCostLevel::RebuildIndex() {
    RebuildIndexByField<std::string>("Id", true);
}

std::vector<const ConfigBuildingUnlockRecord*> ConfigBuildingUnlock::GetByStageUnlock(int stage) const {
    std::vector<const ConfigBuildingUnlockRecord*> rows;
    for (const ConfigBuildingUnlockRecord& row : Records()) {
        // For stage 5, rows with 2 and 5 are kept and one with 6 is not. The pointers refer to the
        // table's own rows.
        if (row.StageUnlock <= stage) rows.push_back(&row);
    }
    return rows;
}

const ConfigBuildingStarCostRecord* ConfigBuildingStarCost::GetByIdAndStar(BuildingGroupId groupId,
                                                                           int star) const {
    return GetRecordByIndex("Id", KeyOf(groupId, star));
}

void ConfigBuildingStarCost::RebuildIndex() {
    RebuildIndexByField<std::string>("Id", true);
}
