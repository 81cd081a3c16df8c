/*
 * Ties the names in a scene's data to the members of the battle's configuration and of its tower
 * cards. Only a card's building is required; the defaults for the rest stand in the header.
 */
#include "battle/flow/battle_config.h"

void TowerConfig::Describe(Fields<TowerConfig>& fields) {
    fields.Required("BuildingId", &TowerConfig::BuildingId);
    fields.Optional("Level", &TowerConfig::Level);
    fields.Optional("Star", &TowerConfig::Star);
}

void BattleConfig::Describe(Fields<BattleConfig>& fields) {
    fields.Optional("Stage", &BattleConfig::Stage);
    // Optional to read, but `BattleManager::Setup` throws when no map template is found under this
    // name.
    fields.Optional("MapId", &BattleConfig::MapId);
    fields.Optional("LstWaveConfig", &BattleConfig::LstWaveConfig);
    fields.Optional("HeroStat", &BattleConfig::HeroStat);
    fields.Optional("Silver", &BattleConfig::Silver);
    fields.Optional("DropSilverFactor", &BattleConfig::DropSilverFactor);
    fields.Optional("PickSilverRangeFactor", &BattleConfig::PickSilverRangeFactor);
    fields.Optional("MainBuildingHP", &BattleConfig::MainBuildingHP);
    fields.Optional("HeroWeaponId", &BattleConfig::HeroWeaponId);
    fields.Optional("HeroWeaponLevel", &BattleConfig::HeroWeaponLevel);
    fields.Optional("AbilityDropRate", &BattleConfig::AbilityDropRate);
    fields.Optional("UsingCustomAbility", &BattleConfig::UsingCustomAbility);
    fields.Optional("ListAbilityCustom", &BattleConfig::ListAbilityCustom);
    // An absent list and an empty one differ: without a value `RandomAbilities` lets every type
    // through, while an empty list lets none through.
    fields.Optional("LstAbilityTypes", &BattleConfig::LstAbilityTypes);
    fields.Optional("LstTower", &BattleConfig::LstTower);
    fields.Optional("LevelUpHero", &BattleConfig::LevelUpHero);
}
