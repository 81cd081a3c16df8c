/*
 * Checks what goes into a battle and what comes out of it. The first test builds the battle's
 * record straight from the player's data; the others open a scene and end or inspect the battle
 * there. A win on a stage has to change gold, stage, deck and tutorial together, while the
 * demonstration must leave gold and stage alone. Stages are set up through the player's profile
 * before a scene is opened, since the battle is made from it.
 */
#include "gamedata/rules/vel_utils.h"
#include "platform/analytics.h"
#include "play/play_test.h"
#include "scenes/scene_battle.h"
#include "scenes/scene_demo.h"
#include "tutorial/step/tutorial_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using BattleScenes = PlayTest;

TEST_F(BattleScenes, TheRecordIsTheStageWithThePlayersDeckAndAWeapon) {
    ReachStage(3);
    player().Building().SetBuildingLevel(VelBuildingId::FireWitch, 4);
    player().Building().UnequipBuilding(VelBuildingId::Archer);
    // The slot at index 2 holds the weapon, as the assertion below confirms. The record must then
    // fall back on a level 1 pistol.
    player().Equipment().Remove(player().Equipment().GetSlotByIndex(2).EquipUid);
    ASSERT_EQ(player().Equipment().GetWeaponEquipped(), WeaponId::None);

    const BattleConfig config = SceneBattle::CreateBattleConfig(3);
    EXPECT_EQ(config.MapId, "Map3");
    EXPECT_EQ(config.LstWaveConfig.size(), 4u);
    using enum VelBuildingId;
    // The Archer is missing because it was unequipped, and FireWitch carries the level set above.
    EXPECT_THAT(config.LstTower, ElementsAre(FieldsAre(Cannoneer, 1, 1), FieldsAre(FireWitch, 4, 1),
                                             FieldsAre(Axe, 1, 1), FieldsAre(Wall_1, 1, 1)));
    EXPECT_EQ(config.HeroWeaponId, WeaponId::Pistol);
    EXPECT_EQ(config.HeroWeaponLevel, 1);
    EXPECT_GT(config.HeroStat.Stat->Attack, 0) << "the weapon put back on counts";
    EXPECT_THROW(SceneBattle::CreateBattleConfig(11), std::invalid_argument);
}

TEST_F(BattleScenes, AWinGrantsWhatItShowsAndMovesThePlayerOn) {
    // Static, because the listener captures nothing and can reach no local variable.
    static std::vector<Analytics::Kind> reports;
    Analytics::SetListener([](const Analytics::Report& report) { reports.push_back(report.kind); });
    LoadPlayer();
    // Stage 2 goes first, so that the first battle's tutorial mark can be seen unset after it and
    // set after stage 1.
    for (const int stage : {2, 1}) {
        player().Profile().CompleteStage(stage - 1);
        OpenBattle();
        const double gold = player().Gold().Value();
        battle().Win();
        RunUntilOpen("BattleWin");

        // The amount shown must equal the gold gained.
        EXPECT_EQ(TextOf("BattleWin/Item/Normal/Quantity"), NumberText(player().Gold().Value() - gold));
        EXPECT_EQ(TextOf("BattleWin/Waves/Value"), stage == 1 ? "3/3" : "4/4");
        EXPECT_EQ(player().Profile().GetCurrentStage(), stage + 1);
        EXPECT_TRUE(player().Building().IsBuildingEquipped(VelBuildingId::FireWitch));
        EXPECT_EQ(player().Tutorial().IsCompleteFirstBattle(), stage == 1);
        UIManager::HideAllPopups(true);
    }
    EXPECT_THAT(reports, Contains(Analytics::Kind::LevelCompleted).Times(2));
}

TEST_F(BattleScenes, TheDemonstrationGrantsNothing) {
    OpenBattle("scene_demo");
    const double gold = player().Gold().Value();
    battle().Play();
    game.Run(5);
    battle().Win();
    RunUntilOpen("BattleWin");
    // The same win popup opens, but without its rewards.
    EXPECT_FALSE(game.IsShown("BattleWin/Rewards"));
    EXPECT_EQ(player().Gold().Value(), gold);
    EXPECT_EQ(player().Profile().GetCurrentStage(), 1);
}

TEST_F(BattleScenes, TheFirstBattleTeachesOnlyThoseWhoHaveNotWonIt) {
    for (const bool hasWon : {false, true}) {
        if (hasWon) SkipTutorial();
        OpenBattle("scene_firstbattle");
        // A tutorial step must be present exactly when the first battle hasn't been won.
        EXPECT_NE(static_cast<bool>(TutorialManager::Instance()->CurrentStep()), hasWon);
        UIManager::HideAllPopups(true);
    }
}

}  // namespace
