// What buildings cost, in battle and as cards, and when their cards unlock.
#pragma once

#include "gamedata/tables/keyed_tables.h"

/// The price of going from `Level` to the next, which is possible only if that has a row too.
struct ConfigBuildingCostLevelRecord {
    std::string Id;  // "Archer_3"
    VelBuildingId BuildingType{};
    int Level = 0;
    int CostGold = 0;
    int CostMaterial = 0;
    TABLE_COLUMNS(Id, BuildingType, Level, CostGold, CostMaterial);
};

class ConfigBuildingCostLevel : public ConfigDataTable<ConfigBuildingCostLevelRecord> {
public:
    const ConfigBuildingCostLevelRecord* GetByIdAndLevel(VelBuildingId id, int level) const;

private:
    void RebuildIndex() override;
};

struct ConfigBuildingUnlockRecord {
    VelBuildingId Id{};
    int StageUnlock = 0;  // winning this stage unlocks the card
    std::string Name;
    std::string Description;
    TABLE_COLUMNS(Id, StageUnlock, Name, Description);
};

class ConfigBuildingUnlock : public IdTable<ConfigBuildingUnlockRecord> {
public:
    /// Every card unlocked at or before `stage`, in table order.
    std::vector<const ConfigBuildingUnlockRecord*> GetByStageUnlock(int stage) const;
};

struct ConfigBuildingCostBattleRecord {
    VelBuildingId Id{};
    int Cost = 0;  // silver
    TABLE_COLUMNS(Id, Cost);
};

class ConfigBuildingCostBattle : public IdTable<ConfigBuildingCostBattleRecord> {
public:
    const ConfigBuildingCostBattleRecord* GetRecordById(VelBuildingId id) const { return GetById(id); }
};

struct ConfigBuildingStarCostRecord {
    std::string Id;  // "Tower_2"
    VelBuildingId BuildingId{};
    int Star = 0;
    TABLE_COLUMNS(Id, BuildingId, Star);
};

/// The game ships no text for this table.
class ConfigBuildingStarCost : public ConfigDataTable<ConfigBuildingStarCostRecord> {
public:
    const ConfigBuildingStarCostRecord* GetByIdAndStar(BuildingGroupId groupId, int star) const;

private:
    void RebuildIndex() override;
};
