// What the entry scripts of the battle scenes share: starting the battle and showing how it ended.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "gamedata/rules/items.h"

struct BattleConfig;

class BattleEntry : public Component {
protected:
    /// Sets the battle up and listens for its end.
    void StartBattle(const BattleConfig& config);

    /// Unless overridden, these show the result and grant nothing.
    virtual void OnWin() { ShowWin({}); }
    virtual void OnLose() { ShowDefeat({}); }

    static void ShowWin(std::vector<VelItemInfo> rewards);
    static void ShowDefeat(std::vector<VelItemInfo> rewards);
};
