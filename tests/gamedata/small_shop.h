// A few round numbers in place of the shipped economy, so that rebalancing breaks no test of a rule.
#pragma once

#include "gamedata/gamedata_test.h"

// Writes its tables in the constructor, so they are in place before the body of a test runs, and
// gives tests short ways to grant rewards, own an item and reach the player's parts. The accessors
// ask player() again on each call and keep nothing.
class SmallShop : public GamedataTest {
protected:
    SmallShop() {
        WriteTable("ConfigEquipment", {"equip_cap|Helmet|Cap||0|0.5|HpRate:0.5|||",
                                       "equip_pistol|Weapon|Pistol||7|0|AtkRate:0.5|CritRate:0.25||",
                                       "equip_bow|Weapon|Bow||20|0||||"});
        // The last row sets the highest level, so equipment here stops at level 3.
        WriteTable("ConfigEquipmentLevel", {"1|5|0|0", "2|10|0.5|0.5", "3|20|1|1"});
        WriteTable("ConfigEquipmentRarity",
                   {"Common|0|0", "Rare|0|2", "Epic|1|3", "Legendary|2|4", "Mythical|3|5"});
        WriteTable("ConfigEquipmentRarityRate", {"Mixed|3|1|0|0|0", "Best|0|0|0|0|1"});
        WriteTable("ConfigBuildingUnlock", {"Archer|0||", "Cannoneer|2||", "FrostMage|3||"});
        // A price is found by the joined key and by the level cell together, so "Archer_2" has to
        // repeat the Archer and the 2 that follow it.
        WriteTable("ConfigBuildingCostLevel",
                   {"Archer_1|Archer|1|100|5", "Archer_2|Archer|2|200|8", "FrostMage_1|FrostMage|1|10|1",
                    "FrostMage_2|FrostMage|2|10|1"});
    }

    static PlayerEquipInven& inventory() { return player().EquipInven(); }
    static PlayerEquipment& loadout() { return player().Equipment(); }
    static PlayerBuildingData& cards() { return player().Building(); }

    static std::vector<VelItemInfo> Grant(std::string_view rewards) {
        return player().AddListItem(rewards, SourceReason::Test);
    }

    /// Returns the new item's uid.
    static std::string Own(std::string id, EquipmentRarity rarity = EquipmentRarity::Common, int level = 1) {
        // The result is dereferenced unchecked, so the id must be one that AddItem accepts.
        return inventory().AddItem(std::move(id), rarity, level, true)->Uid;
    }
};
