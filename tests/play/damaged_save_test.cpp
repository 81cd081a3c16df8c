// Starting the game on a save of which one key, or the whole file, is damaged.
#include <filesystem>
#include <fstream>

#include "engine/save/save_database.h"
#include "foundation/save/number_stores.h"
#include "play/play_test.h"
#include "play/scripted_player.h"

namespace {

// A key of the save with readable text for it, and a check that the running game holds what the
// text says.
struct SoundKey {
    std::string key;
    std::string text;
    bool (*isLoaded)(PlayerDataManager&);
};

// Serves three times: the fixture writes it as the undamaged save, the test checks with it that
// the other keys were loaded, and Damages() takes its keys for the two unreadable texts. A key
// added here is therefore covered by all three.
const SoundKey kSoundSave[] = {
    {"Currency", R"({"Currencies": {"Gold": 777}})",
     [](PlayerDataManager& player) { return player.Gold().Value() == 777; }},
    {"Statistic", R"({"Statistics": {"Wins": 3}})",
     [](PlayerDataManager&) { return LocalPlayerData::Statistics().GetStatistic("Wins") == 3; }},
    {"Account", R"({"CustomId": "me"})",
     [](PlayerDataManager&) { return LocalPlayerData::GetCustomId() == "me"; }},
    {"EquipInven", R"({"Items": [{"Uid": "p", "Id": "equip_pistol", "Level": 1, "Rarity": 0},
                                 {"Uid": "v", "Id": "equip_vest", "Level": 1, "Rarity": 0},
                                 {"Uid": "b", "Id": "equip_bow", "Level": 3, "Rarity": 1}]})",
     [](PlayerDataManager& player) { return player.EquipInven().Items().size() == 3; }},
    {"Equipment", R"({"Slots": [{}, {}, {"Type": "Weapon", "EquipUid": "b"}, {}]})",
     [](PlayerDataManager& player) {
         // Gear can only be worn if it is owned. When the damaged key is EquipInven the bow "b"
         // may be gone, and then its empty slot is no fault of the Equipment key.
         return player.Equipment().IsEquipped("b") || !player.EquipInven().GetItem("b");
     }},
    {"Energy", R"({"Value": 17, "LastRecoverTime": 1893499200})",
     [](PlayerDataManager& player) { return player.Energy().Value() == 17; }},
    {"Profile", R"({"Stage": 3})",
     [](PlayerDataManager& player) { return player.Profile().GetCurrentStage() == 4; }},
    {"Tutorial", R"({"FirstBattle": true, "DragBuilding": true})",
     [](PlayerDataManager& player) { return player.Tutorial().IsCompleteDragBuilding(); }},
    {"BuildingData", R"({"DctBuildingLevel": {"Archer": 2}, "LstBuildingEquipped": ["Archer"]})",
     [](PlayerDataManager& player) {
         return player.Building().GetBuildingLevel(VelBuildingId::Archer) == 2;
     }}};

// One damaged text for one key. With isReadable false the load must report an error and the test
// stops at the home page; canStartBattle is what StartBattle has to return for the others.
struct Damage {
    std::string key;
    std::string name;
    std::string text;
    bool isReadable = true;
    bool canStartBattle = true;
};

// GoogleTest finds this by its name and uses it for the test names, such as CurrencyNegative. Key
// and name together must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.key << damage.name;
}

// The listed texts parse but hold absurd values: negative or huge numbers, unknown ids, shared or
// absent uids, wrong types. The loop then adds two unreadable ones for each key of kSoundSave.
std::vector<Damage> Damages() {
    std::vector<Damage> damages{
        {"Currency", "Negative", R"({"Currencies": {"Gold": -5, "EnhanceMat": -1e300, "Shells": 1}})"},
        {"Currency", "Huge", R"({"Currencies": {"Gold": 1.7e308, "EnhanceMat": 1e19}})"},
        {"Statistic", "Absurd", R"({"Version": 2147483647, "Statistics": {"": -2147483648}})"},
        {"Account", "Absurd", R"({"Version": -1, "LoginType": 99})"},
        {"EquipInven", "Unknown", R"({"Items": [null, {}, {"Uid": "b", "Id": "equip_spoon", "Level": 1},
            {"Uid": "c", "Id": "equip_bow", "Level": -1}, {"Uid": "d", "Id": "equip_bow", "Level": 2147483647},
            {"Uid": "e", "Id": "equip_bow", "Level": 1, "Rarity": 99}]})"},
        {"EquipInven", "WithoutUids", R"({"Items": [{"Id": "equip_bow", "Level": 1}]})"},
        {"EquipInven", "SharedUid", R"({"Items": [{"Uid": "a", "Id": "equip_vest", "Level": 1},
                                                  {"Uid": "a", "Id": "equip_bow", "Level": 1}]})"},
        {"Equipment", "Absurd", R"({"Slots": [{"Type": "Helmet", "EquipUid": "b"}, {"Type": 99},
                                              {"Type": "Weapon", "EquipUid": "lost"}, {}, {}, {}]})"},
        {"Equipment", "VestForAWeapon", R"({"Slots": [{}, {}, {"Type": "Weapon", "EquipUid": "v"}, {}]})"},
        {"Energy", "Negative", R"({"Value": -2147483648, "LastRecoverTime": 1893499200})"},
        // A save keeps its own capping and pacing, also where they give no energy.
        {"Energy", "Backwards", R"({"Capping": -1, "Pacing": -1, "LastRecoverTime": -1})", true, false},
        {"Energy", "NeverRecovering", R"({"Value": 0, "Pacing": 0})", true, false},
        {"Energy", "Huge", R"({"Value": 2147483647, "Capping": 2147483647, "Pacing": 2147483647,
                               "LastRecoverTime": 9000000000000000})"},
        {"Profile", "Negative", R"({"Stage": -2147483648})"},
        {"Profile", "PastTheLastStage", R"({"Stage": 2147483647})", true, false},
        {"Tutorial", "Undone", R"({"FirstBattle": false, "DragBuilding": false})"},
        {"BuildingData", "Levels",
         R"({"DctBuildingLevel": {"Archer": -3, "Cannoneer": 2147483647, "FireWitch": 0},
            "DctBuildingMaterialInventory": {"Mat_Archer": -9, "Mat_Cannoneer": 2147483647},
            "LstBuildingEquipped": ["Archer", "Cannoneer", "FireWitch"]})"},
        {"BuildingData", "NoTowers", R"({"DctBuildingLevel": {"None": 1, "Tree": 1, "MainBuilding": 1},
            "LstBuildingEquipped": ["None", "Tree", "MainBuilding", 99, "FrostMage", "Tree", "Archer", "Archer"]})"}};
    for (const SoundKey& sound : kSoundSave) {
        // Not JSON at all, whereas the next text is valid JSON with an array where the sound saves
        // have an object.
        damages.push_back({sound.key, "Garbage", "\xff{\"\x01", false});
        damages.push_back({sound.key, "WrongShape", R"([{"Version": "one"}])", false});
    }
    return damages;
}

class DamagedSave : public PlayTest {
protected:
    DamagedSave() {
        // Runs before the test body, which then overwrites a single key and launches the game.
        for (const SoundKey& sound : kSoundSave) SaveData::SaveText(sound.key, sound.text);
    }

    // Draws after each tap, so that the screens are not just opened but also rendered with the
    // values from the damaged save.
    void LookAt(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            TapWhenReady(path);
            game.Run(0.4f);
            game.Draw();
        }
    }

    ScriptedPlayer scripted{game};
};

class DamagedKey : public DamagedSave, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedKey, LeavesTheOthersIntactAndTheGamePlayable) {
    const Damage& damage = GetParam();
    // Has to come before Launch, which loads the save.
    SaveData::SaveText(damage.key, damage.text);
    Launch();
    scripted.GoHome();
    if (!damage.isReadable) game.ExpectError("Load Data Error " + damage.key);
    // The damaged key is passed over, since its own check cannot be expected to hold.
    for (const SoundKey& sound : kSoundSave)
        EXPECT_TRUE(sound.key == damage.key || sound.isLoaded(player())) << sound.key;
    // The smaller of the two covers both: "Negative" stores -5 gold and -1e300 material, and
    // neither may stay below zero.
    EXPECT_GE(std::min(player().Gold().Value(), player().EnhanceMat().Value()), 0);
    EXPECT_GE(player().Building().GetMatCount(VelBuildingMaterialId::Mat_Archer), 0);
    // Holds also where the saved slot names a lost item or a vest, or where the inventory is
    // unreadable.
    EXPECT_NE(player().Equipment().GetWeaponEquipped(), WeaponId::None);
    for (const VelBuildingId card : player().Building().GetEquippedBuildings()) {
        const IBuildingStatTable* stats = ConfigManager::StatsOf(card);
        // A card in the deck needs stats for its level at star 1, or there is nothing to show or
        // fight with. Levels such as -3 or 2147483647, and entries such as Tree, must not get this
        // far unchanged.
        EXPECT_TRUE(stats && stats->GetByLevelAndStar(player().Building().GetBuildingLevel(card), 1));
    }
    // What could not be read has become a new player's, which other tests play with.
    if (!damage.isReadable) return game.RunUntilTouchable("Adventure/Start");

    LookAt({"Menu/EquipTab", "Equipment/Weapon", "EquipmentItemInfo/Close", "Menu/TowersTab"});
    // Close is waited for after each slot, so both slots have to open the details of a card.
    for (const char* slot : {"BuildingCard/Slot0", "BuildingCard/Slot1"})
        LookAt({slot, "BuildingCardInfo/Close"});
    scripted.GoHome();
    // Where no battle starts, the second of play and the drawing below still have to work on the
    // screen that stayed.
    ASSERT_EQ(scripted.StartBattle(), damage.canStartBattle);
    game.Run(1);
    game.Draw();
}

// The empty prefix leaves names such as
// DamagedKey.LeavesTheOthersIntactAndTheGamePlayable/CurrencyNegative.
INSTANTIATE_TEST_SUITE_P(, DamagedKey, testing::ValuesIn(Damages()), testing::PrintToStringParamName());

// The body runs twice. The first run swaps the save file for a damaged one and restarts; the
// second starts on it as a new player, who is led into battle.
TEST_F(NewPlayer, IsWhatADamagedSaveFileLeavesAndTheFileIsKept) {
    const std::string file = game.SaveFolder() + "/" + SaveDatabase::kFileName;
    if (game.Restarts() == 0) {
        // New files, since closing the open database would write over the damage.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
        // The opening text and its zero byte are the header of a real SQLite file, so the damage
        // shows only in what follows. The temporary stream is closed at the end of the statement,
        // before the restart.
        std::ofstream(file) << "SQLite format 3" << '\0' << std::string(9000, '\x7f');
        return game.Restart();
    }
    Launch();
    game.ExpectError("Cannot read");
    RunUntilOpen("Battle");
    // The damaged file is put aside under a new name, not deleted.
    EXPECT_TRUE(std::filesystem::exists(file + ".unreadable-1"));
}

}  // namespace
