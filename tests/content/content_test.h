// The fixture of the tests that hold the shipped content together. Each follows one kind of
// reference, from a table to the rows, sprites, sounds or templates that it names, and an error in
// the log fails it.
#pragma once

#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/gamedata_test.h"
#include "scenes/components.h"

class Content : public GamedataTest {
protected:
    Content() {
        RegisterScenesComponents();
        Start();
        game.Spawn("services/asset_registry");
    }

    static const WenResourceManager& assets() { return *WenResourceManager::Instance(); }

    /// The towers that a player can come to own.
    static std::vector<VelBuildingId> DeckTowers() {
        std::vector<VelBuildingId> towers;
        for (const auto& row : ConfigManager::BuildingUnlock().Records()) towers.push_back(row.Id);
        return towers;
    }

    /// The entries of every reward text, unparsed.
    static std::vector<std::string> RewardEntries();
};
