// The fixture of the game data's tests, and of the floors above.
#pragma once

#include "combat/combat_test.h"
#include "gamedata/components.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/tables/config_manager.h"

class GamedataTest : public CombatTest {
protected:
    GamedataTest() { RegisterGamedataComponents(); }

    /// Puts `rows`, with "|" between their cells, in place of a shipped table. Call it before `Start`.
    void WriteTable(std::string_view name, std::vector<std::string> rows) {
        std::string text = "header\n";
        for (const std::string& row : rows) text += row + "\n";
        std::ranges::replace(text, '|', '\t');
        game.WriteAsset(fmt::format("tables/{}.tsv", name), text);
    }

    /// Loads the tables and the player's data, as the home scene does.
    void Start() {
        game.Spawn("services/game_data");
        ConfigManager::Init();
        player().Setup().Result();
    }

    static PlayerDataManager& player() { return *PlayerDataManager::Instance(); }
};
