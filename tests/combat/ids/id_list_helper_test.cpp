/*
 * Checks the id lists read from assets: when they are cached, and how sounds are divided into
 * effects and music. A list that cannot be found yields a single empty id.
 */
#include "combat/ids/id_list_helper.h"

#include "combat/combat_test.h"

namespace {

using namespace TD::IdListHelper;
using testing::ElementsAre;

using IdListHelperTest = CombatTest;

TEST_F(IdListHelperTest, AMissingListIsLookedForAgainAndAFoundOneIsKept) {
    EXPECT_THAT(GetBuffIdFromSO(), ElementsAre(""));
    game.WriteAsset("IdList/Buff.json", R"({"IdList": ["Slow", "Rage"]})");
    EXPECT_THAT(GetBuffIdFromSO(), ElementsAre("Slow", "Rage"));
    // The file is now empty, but the list found before is kept.
    game.WriteAsset("IdList/Buff.json", R"({"IdList": []})");
    EXPECT_THAT(GetBuffIdFromSO(), ElementsAre("Slow", "Rage"));
    EXPECT_THAT(GetTeamIdFromSO(), ElementsAre(""));
}

TEST_F(IdListHelperTest, SoundsAreSplitByWhetherTheyLoopAndSilenceComesFirst) {
    game.WriteAsset("AudioDatabase.json", R"({"database": [
        {"audioName": "b", "audioClip": "pop"},
        {"audioName": "hum", "audioClip": "pop", "isLooping": true},
        {"audioName": "a", "audioClip": "pop", "type": "BGM"}]})");
    // The looping flag decides, not the type: "a" is marked BGM yet counts as an effect. Names
    // keep the database's order.
    EXPECT_THAT(GetSFXName(), ElementsAre("", "b", "a"));
    EXPECT_THAT(GetMusicName(), ElementsAre("", "hum"));
}

}  // namespace
