// The fixture of the screens' tests: the shipped services, with the tables and a fresh save loaded.
#pragma once

#include "gamedata/gamedata_test.h"
#include "screens/components.h"

class ScreensTest : public GamedataTest {
protected:
    ScreensTest() {
        RegisterScreensComponents();
        game.Spawn("services");
        ConfigManager::Init();
        player().Setup().Result();
    }
};
