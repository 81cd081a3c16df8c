// The entry script of the adventure's battle: it plays the player's next stage and books the result.
#pragma once

#include "scenes/battle_entry.h"

struct ConfigStageRecord;

class SceneBattle : public BattleEntry {
public:
    /// From the tables and the player's deck and equipment. A player who wears no weapon is given one
    /// first. Throws for a stage without a row.
    static BattleConfig CreateBattleConfig(int curStage);

private:
    void OnStart() override;
    void OnWin() override;
    /// Also when the player quits.
    void OnLose() override;

    const ConfigStageRecord* _stage = nullptr;  // the table lasts as long as the game
};
