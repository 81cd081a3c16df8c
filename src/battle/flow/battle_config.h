// What a scene tells the battle manager about the battle to run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/unit/unit.h"
#include "gamedata/define/enums.h"
#include "gamedata/tables/battle_tables.h"

/// One card that the battle's hand can be dealt.
struct TowerConfig {
    static void Describe(Fields<TowerConfig>& fields);

    VelBuildingId BuildingId = VelBuildingId::None;
    int Level = 1;
    int Star = 1;
};

struct BattleConfig {
    static void Describe(Fields<BattleConfig>& fields);

    int Stage = 0;      // its rows in the battle table give the number of waves
    std::string MapId;  // the name of the map's template
    std::vector<WaveConfig> LstWaveConfig;
    TD::UnitDefaultData HeroStat;
    int Silver = 0;
    float DropSilverFactor = 1;       // at 0 or less no coins drop
    float PickSilverRangeFactor = 1;  // while a wave is fought
    double MainBuildingHP = 0;
    WeaponId HeroWeaponId = WeaponId::None;
    int HeroWeaponLevel = 0;
    ::AbilityDropRate AbilityDropRate;
    bool UsingCustomAbility = false;  // every offer is the list below
    std::vector<std::string> ListAbilityCustom;
    std::optional<std::vector<AbilityType>> LstAbilityTypes;  // those that may be offered; without it, all
    std::vector<TowerConfig> LstTower;
    bool LevelUpHero = true;  // kills give experience
};
