/*
 * Sets up the shared battle manager, has it report the end to this component, and fills the result
 * popups from its tallies. StartBattle comes first, since the popups read the stage and the counts
 * of the battle it set up.
 */
#include "scenes/battle_entry.h"

#include "battle/flow/battle_config.h"
#include "battle/flow/battle_manager.h"
#include "screens/battle/ui_battle_result_popup.h"
#include "ui/ui_manager.h"

void BattleEntry::StartBattle(const BattleConfig& config) {
    BattleManager& battle = *BattleManager::Instance();
    battle.Setup(config);
    // OnWin and OnLose are virtual, so a derived scene's override is what gets called.
    battle.OnWin.Add(this, &BattleEntry::OnWin);
    battle.OnLose.Add(this, &BattleEntry::OnLose);
}

void BattleEntry::ShowWin(std::vector<VelItemInfo> rewards) {
    const BattleManager& battle = *BattleManager::Instance();
    const UIBattleWinPopup::Param param{.Stage = battle.GetBattleConfig().Stage,
                                        .KillNum = battle.TotalEnemyKilled(),
                                        .WaveNum = battle.TotalWave(),
                                        .ListReward = std::move(rewards)};
    UIManager::ShowPopup(EnumName(VelPopupName::BattleWin), param);
}

void BattleEntry::ShowDefeat(std::vector<VelItemInfo> rewards) {
    const BattleManager& battle = *BattleManager::Instance();
    UIBattleDefeatPopup::Param param;
    param.Stage = battle.GetBattleConfig().Stage;
    param.KillNum = battle.TotalEnemyKilled();
    param.WaveNum = battle.WaveIndex() + 1;  // the one being fought
    // The index counts from 0: during the fourth wave it is 3, which is also how many waves are
    // behind the player.
    param.WavePassed = battle.WaveIndex();
    param.ListReward = std::move(rewards);
    UIManager::ShowPopup(EnumName(VelPopupName::BattleDefeat), param);
}
