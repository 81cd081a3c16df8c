// The tables that drive a battle: stages, their waves, enemies, hero levels and abilities.
#pragma once

#include "engine/data/fields.h"
#include "gamedata/tables/keyed_tables.h"

namespace TD {
class Unit;
}

/// The chances by which the rarity of an offered ability is drawn.
struct AbilityDropRate {
    static void Describe(Fields<AbilityDropRate>& fields);

    float Common = 0;
    float Legendary = 0;
    float Mythical = 0;
    float MythicalPlus = 0;  // added to `Mythical` as the waves go by
};

struct ConfigStageRecord {
    int Stage = 0;
    std::string MapId;
    std::string Name;
    double MainBuildingHP = 0;
    int DefaultSilver = 0;
    float DropSilverFactor = 0;
    std::string WinRewards;
    std::string LoseRewards;
    float AbilityCommon = 0;
    float AbilityLegendary = 0;
    float AbilityMythic = 0;
    float AbilityMythicPlus = 0;
    TABLE_COLUMNS(Stage, MapId, Name, MainBuildingHP, DefaultSilver, DropSilverFactor, WinRewards,
                  LoseRewards, AbilityCommon, AbilityLegendary, AbilityMythic, AbilityMythicPlus);

    AbilityDropRate GetAbilityDropRate() const {
        return {AbilityCommon, AbilityLegendary, AbilityMythic, AbilityMythicPlus};
    }
};

class ConfigStage : public ConfigDataTable<ConfigStageRecord> {
public:
    /// That of the last row.
    static inline int MaxStage = 0;

    const ConfigStageRecord* GetStage(int stage) const { return GetRecordByIndex("Stage", stage); }

private:
    void RebuildIndex() override;
};

/// What one wave multiplies its enemies' stats by.
struct WaveConfig {
    static void Describe(Fields<WaveConfig>& fields);

    float EnemyHpScale = 1;
    float EnemySpeedScale = 1;
    float EnemyDmgScale = 1;
};

struct ConfigBattleRecord {
    int Stage = 0;
    int Wave = 0;  // for the reader: the order of the rows is what counts
    float HpScale = 0;
    float SpeedScale = 0;
    float DmgScale = 0;
    TABLE_COLUMNS(Stage, Wave, HpScale, SpeedScale, DmgScale);

    WaveConfig GetEnemyWave() const { return {HpScale, SpeedScale, DmgScale}; }
};

class ConfigBattle : public ConfigDataTable<ConfigBattleRecord> {
public:
    std::vector<WaveConfig> GetLstWaveOfStage(int stage) const;
    int GetWaveNum(int stage) const;

private:
    void RebuildIndex() override;
};

struct ConfigEnemyRecord {
    std::string Id;  // also that of the unit and its template
    double HP = 0;
    float Speed = 0;
    double Attack = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    int EXP = 0;
    int Silver = 0;
    TABLE_COLUMNS(Id, HP, Speed, Attack, AttackSpeed, AttackRange, EXP, Silver);

    /// Writes the row into the unit's stats and its first weapon.
    void ApplyStat(TD::Unit& unit) const;
};

class ConfigEnemy : public IdTable<ConfigEnemyRecord> {
public:
    const ConfigEnemyRecord* Get(const std::string& id) const { return GetById(id); }
};

struct ConfigHeroLevelRecord {
    int Level = 0;
    int cumEXP = 0;  // the total at which this level is reached
    std::string Reward;
    TABLE_COLUMNS(Level, cumEXP, Reward);
};

class ConfigHeroLevel : public LevelTable<ConfigHeroLevelRecord> {
public:
    /// The level that `exp` has reached, the first at least. Null only for an empty table.
    const ConfigHeroLevelRecord* GetByExp(int exp) const;
};

struct ConfigAbilityRecord {
    std::string Id;
    AbilityRarity Rarity{};
    AbilityType Type{};
    float Bonus = 0;
    int MaxStack = 0;  // in one battle
    std::string Name;
    std::string Description;
    TABLE_COLUMNS(Id, Rarity, Type, Bonus, MaxStack, Name, Description);
};

class ConfigAbility : public IdTable<ConfigAbilityRecord> {
public:
    /// The table's own list: the next caller sees it as the last one has shuffled it.
    std::span<const ConfigAbilityRecord*> GetByRarity(AbilityRarity rarity) const {
        return GetRecordsByIndex("Rarity", rarity);
    }

private:
    void RebuildIndex() override;
};
