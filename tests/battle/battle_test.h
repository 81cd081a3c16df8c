// The fixture of the battle's tests, and the base of those of the floors above.
#pragma once

#include "battle/components.h"
#include "gamedata/gamedata_test.h"

class BattleTest : public GamedataTest {
protected:
    BattleTest() { RegisterBattleComponents(); }
};
