// The entry scripts of the stand-alone battles, which take their record from the scene and save nothing.
// Their scenes give the object manager its templates, and count on the player's data being loaded.
#pragma once

#include "battle/flow/battle_config.h"
#include "scenes/battle_entry.h"

class SceneDemo : public BattleEntry {
public:
    static void Describe(Fields<SceneDemo>& fields);

protected:
    void OnStart() override;

private:
    BattleConfig _battleConfig;
};

/// Also starts the drag lesson for a player who has not won the first battle.
class SceneFirstBattle : public SceneDemo {
private:
    void OnStart() override;
};
