/*
 * Runs the battle of the player's current stage. At the start the stage's row is looked up and
 * combined with its waves, the player's deck and the hero's stats and weapon into one
 * configuration. The same row is kept for the end, when its rewards are granted and shown, and a
 * win is also recorded as progress.
 */
#include "scenes/scene_battle.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/flow/battle_config.h"
#include "combat/core/td_object_manager.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_analytic_manager.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/config_manager.h"

namespace {

constexpr int kFirstStage = 1;

PlayerDataManager& Player() {
    return *PlayerDataManager::Instance();
}

// Turns a missing row into an exception that names the stage, so callers can use the result
// without a null test.
const ConfigStageRecord& RowOf(int stage) {
    const ConfigStageRecord* row = ConfigManager::Stage().GetStage(stage);
    if (!row) throw std::invalid_argument(fmt::format("The stage table has no stage {}", stage));
    return *row;
}

/// The deck, and then the two cards that everybody has.
std::vector<TowerConfig> BattleCards(const PlayerBuildingData& deck) {
    std::vector<TowerConfig> cards;
    for (const VelBuildingId id : deck.GetEquippedBuildings())
        cards.push_back({.BuildingId = id, .Level = deck.GetBuildingLevel(id)});
    // Neither of these sets a level, so both take the default of TowerConfig, whatever the player
    // owns.
    cards.push_back({.BuildingId = VelBuildingId::Axe});
    cards.push_back({.BuildingId = VelBuildingId::Wall_1});
    return cards;
}

/// Parses once, so that what is shown of a range is what was drawn and granted.
std::vector<VelItemInfo> Grant(std::string_view rewardText, SourceReason reason) {
    std::vector<VelItemInfo> rewards = VelUtils::ParseStringToListItemInfo(rewardText);
    Player().AddListItem(rewards, reason);
    return rewards;
}

}  // namespace

BattleConfig SceneBattle::CreateBattleConfig(int curStage) {
    const ConfigStageRecord& row = RowOf(curStage);
    PlayerEquipment& equipment = Player().Equipment();
    // Runs before the weapon's id and level are read below, so the battle gets whatever it leaves
    // in place.
    equipment.AutoFixData();

    BattleConfig config;
    config.Stage = curStage;
    config.MapId = row.MapId;
    config.MainBuildingHP = row.MainBuildingHP;
    config.Silver = row.DefaultSilver;
    config.DropSilverFactor = row.DropSilverFactor;
    config.LstWaveConfig = ConfigManager::Battle().GetLstWaveOfStage(curStage);
    config.LstTower = BattleCards(Player().Building());

    config.HeroStat.Id = "Hero";
    config.HeroStat.TeamId = "Daskor";
    config.HeroStat.GroupId = "Hero";
    *config.HeroStat.Stat = VelUtils::GetHeroTotalStat();
    config.HeroWeaponId = equipment.GetWeaponEquipped();
    config.HeroWeaponLevel = equipment.GetWeaponLevel();

    using enum AbilityType;
    config.AbilityDropRate = row.GetAbilityDropRate();
    config.LstAbilityTypes = {Attack, AttackSpeed, AttackRange,     Speed,
                              MaxHP,  TowerDMG,    TowerProjectile, TowerMaxLevel};
    return config;
}

void SceneBattle::OnStart() {
    TD::TDObjectManager::Instance()->SetTdResourceManager(WenResourceManager::Instance());
    // The end of the battle works from this row, not from the profile, so rewards and progress
    // belong to the stage that was fought even if the current stage has changed since. The table
    // must keep the row in place until then.
    _stage = &RowOf(Player().Profile().GetCurrentStage());
    StartBattle(CreateBattleConfig(_stage->Stage));
}

void SceneBattle::OnWin() {
    // Grant is evaluated first, so the items are already added when the popup is asked for, and
    // the popup lists exactly those.
    ShowWin(Grant(_stage->WinRewards, SourceReason::BattleWin));
    Player().Profile().CompleteStage(_stage->Stage);
    Player().Building().UnlockBuilding(_stage->Stage);
    VelAnalyticManager::LevelCompleted();
    // Winning stage 1 here also settles the tutorial's first battle; losing it does not.
    if (_stage->Stage == kFirstStage) Player().Tutorial().SetFirstBattleComplete(true);
}

// A defeat has rewards of its own, but it neither completes the stage nor unlocks a building.
void SceneBattle::OnLose() {
    ShowDefeat(Grant(_stage->LoseRewards, SourceReason::BattleLose));
    VelAnalyticManager::LevelFailed();
}
