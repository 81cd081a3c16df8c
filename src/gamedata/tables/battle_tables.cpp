/*
 * Indexes the battle tables and answers lookups in them. A stage's waves are the rows that carry
 * its number, so both the wave list and the wave count come from one index. Enemy rows are written
 * straight into a unit, and a hero's level is found from total experience by walking the rows in
 * order.
 */
#include "gamedata/tables/battle_tables.h"

#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"

void ConfigStage::RebuildIndex() {
    RebuildIndexByField<int>("Stage");
    // Read from the last row, not the highest number, so the rows must be sorted by stage.
    MaxStage = HasData() ? Records().back().Stage : 0;
}

std::vector<WaveConfig> ConfigBattle::GetLstWaveOfStage(int stage) const {
    std::vector<WaveConfig> waves;
    for (const ConfigBattleRecord* row : GetRecordsByIndex("Stage", stage))
        waves.push_back(row->GetEnemyWave());
    return waves;
}

int ConfigBattle::GetWaveNum(int stage) const {
    return static_cast<int>(GetRecordsByIndex("Stage", stage).size());
}

void ConfigBattle::RebuildIndex() {
    RebuildIndexByField<int>("Stage", true);
}

void ConfigEnemyRecord::ApplyStat(TD::Unit& unit) const {
    unit.Stat().MaxHP = HP;
    unit.Stat().Speed = Speed;
    unit.Stat().Attack = Attack;
    // The unit must already have its first weapon when this runs.
    TD::WeaponData& weapon = unit.GetWeapon(0)->Data();
    weapon.AttackSpeed = AttackSpeed;
    weapon.AttackRange = AttackRange;
}

const ConfigHeroLevelRecord* ConfigHeroLevel::GetByExp(int exp) const {
    if (!HasData()) return nullptr;
    // Needs rows in rising `cumEXP`, since the walk stops at the first total not reached. With
    // totals 0, 100 and 250, an `exp` of 120 passes 100, stops before 250 and returns the second
    // row.
    size_t reached = 0;
    while (reached + 1 < Records().size() && exp >= Records()[reached + 1].cumEXP) ++reached;
    return &Records()[reached];
}

void ConfigAbility::RebuildIndex() {
    IdTable::RebuildIndex();
    RebuildIndexByField<AbilityRarity>("Rarity", true);
}

void AbilityDropRate::Describe(Fields<AbilityDropRate>& fields) {
    fields.Optional("Common", &AbilityDropRate::Common);
    fields.Optional("Legendary", &AbilityDropRate::Legendary);
    fields.Optional("Mythical", &AbilityDropRate::Mythical);
    fields.Optional("MythicalPlus", &AbilityDropRate::MythicalPlus);
}

void WaveConfig::Describe(Fields<WaveConfig>& fields) {
    fields.Optional("EnemyHpScale", &WaveConfig::EnemyHpScale);
    fields.Optional("EnemySpeedScale", &WaveConfig::EnemySpeedScale);
    fields.Optional("EnemyDmgScale", &WaveConfig::EnemyDmgScale);
}
