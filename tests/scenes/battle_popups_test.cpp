// The battle's popups, over the shipped battle scene.
#include "combat/core/td_object_manager.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_atlas.h"
#include "foundation/audio/audio_manager.h"
#include "gamedata/rules/vel_utils.h"
#include "play/play_test.h"
#include "screens/battle/ui_ability_drop_popup.h"
#include "screens/battle/ui_battle_result_popup.h"
#include "screens/battle/ui_battle_setting_popup.h"
#include "support/sound_log.h"

namespace {

// Puts each test into a running battle of stage 2.
class BattlePopups : public PlayTest {
protected:
    BattlePopups() {
        ReachStage(2);
        OpenBattle();
    }

    // Returns without waiting for the menu to open, so a test can act on it part of the way
    // through.
    static void RequestSettings() {
        UIManager::ShowPopup("BattleSetting",
                             UIBattleSettingPopup::Param{UIManager::GetVisiblePopup("Battle")});
    }

    // The names carry twice the window's height, so "win" gives win_2520 and win_1920. The window
    // keeps the lower height afterwards.
    void ScreenshotBothHeights(std::string_view name) {
        for (const int height : {1260, 960}) {
            game.SetWindowSize(540, height);
            game.Run(0.7f);
            game.Screenshot(fmt::format("{}_{}", name, 2 * height));
        }
    }
};

// Ends a battle twelve times, six cases lost and six won, with the menu and its question caught at
// different points of their opening. The game must stay paused under the result.
TEST_F(BattlePopups, TheEndClosesThePauseMenuAndItsQuestionHoweverFarTheyHaveOpened) {
    constexpr int kFramesToOpen = 30;
    struct Case {
        int menuFrames;
        // Empty means that the question is never asked; 0 means that the battle ends in the very
        // frame it is asked.
        std::optional<int> questionFrames;
    };
    const Case cases[] = {{0, {}},
                          {3, {}},
                          {kFramesToOpen, {}},
                          {kFramesToOpen, 0},
                          {kFramesToOpen, 3},
                          {kFramesToOpen, kFramesToOpen}};
    for (const bool wins : {false, true}) {
        for (const auto& [menuFrames, questionFrames] : cases) {
            SCOPED_TRACE(
                fmt::format("wins {}, {} and {} frames", wins, menuFrames, questionFrames.value_or(-1)));
            RequestSettings();
            game.Step(menuFrames);
            if (questionFrames) {
                // The handler is called directly, because a tap would need the button in reach and
                // could add frames of its own.
                game.Find<UIBattleSettingPopup>("BattleSetting")->OnBtnHomeClick();
                game.Step(*questionFrames);
            }
            wins ? battle().Win() : battle().Lose();
            game.Run(0.6f);
            EXPECT_FALSE(IsOpen("BattleSetting"));
            EXPECT_FALSE(IsOpen("MessageBox"));
            EXPECT_TRUE(TD::TDObjectManager::Instance()->IsPause);

            // The battle is over and a win has moved the player on, so the next case needs the
            // stage set again and a new battle.
            UIManager::HideAllPopups(true);
            ReachStage(2);
            OpenBattle();
        }
    }
}

// Closes the two in both orders. The pause is checked before each closing, thus once under both
// and once under the one that remains.
TEST_F(BattlePopups, ThePauseLastsUntilBothTheMenuAndAnOfferHaveClosed) {
    using Names = std::pair<const char*, const char*>;
    for (const auto& [first, second] :
         {Names{"BattleSetting", "AbilityDrop"}, {"AbilityDrop", "BattleSetting"}}) {
        RequestSettings();
        battle().OpenAbilityDrop();
        // Both must be open before the first is hidden, or the pause would be tested under one
        // alone.
        game.RunUntil([] { return IsOpen("BattleSetting") && IsOpen("AbilityDrop"); });
        for (const char* popup : {first, second}) {
            EXPECT_TRUE(TD::TDObjectManager::Instance()->IsPause) << "under " << popup;
            UIManager::GetVisiblePopup(popup)->Hide(true);
            game.Run(0.6f);
        }
        EXPECT_FALSE(TD::TDObjectManager::Instance()->IsPause);
    }
}

TEST_F(BattlePopups, TheSoundButtonFollowsTheEffectsAndSwitchesTheMusicWithThem) {
    AudioManager& audio = *AudioManager::Instance();
    // Only the effects are muted here. The music may differ until the first tap, which must bring
    // it to the same state.
    audio.MuteSfx(true);
    RequestSettings();
    RunUntilOpen("BattleSetting");
    // Each value is the state before a tap, and the tap must turn it round: muted, heard, muted,
    // and heard again at the end.
    for (const bool isMuted : {true, false, true}) {
        EXPECT_EQ(game.IsShown("Sound/Off"), isMuted);
        EXPECT_NE(game.IsShown("Sound/On"), isMuted);
        TapWhenReady("BattleSetting/Sound");
        game.Run(0.5f);
        EXPECT_NE(audio.IsMuteSfx(), isMuted);
        EXPECT_NE(audio.IsMuteMusic(), isMuted);
    }
}

TEST_F(BattlePopups, AResultShowsEachKindOfRewardAndPopsItsStageInEveryTime) {
    auto rewards = VelUtils::ParseStringToListItemInfo(ConfigManager::Stage().GetStage(7)->WinRewards);
    // Added by hand so that the result has a Building cell beside the stage's own rewards.
    rewards.push_back({"Archer", ItemType::Building, 1});
    SoundLog sounds;
    // The second showing proves that the stage's scale starts from zero again instead of staying
    // at 1 from the first.
    for (int showing = 0; showing < 2; ++showing) {
        UIManager::HideAllPopups(true);
        UIManager::ShowPopup("BattleWin", UIBattleWinPopup::Param{7, 231, 6, rewards});
        game.Step(3);
        const Transform& stage = game.Find("BattleWin/Stage").GetTransform();
        EXPECT_EQ(stage.LocalScale().x, 0);
        game.Run(1);
        EXPECT_EQ(stage.LocalScale().x, 1);
    }
    // One fanfare for each showing.
    EXPECT_THAT(sounds.Take(), testing::Contains("victory").Times(2));
    ScreenshotBothHeights("win");

    for (const char* look : {"Normal", "Equipment", "Material", "Building"})
        EXPECT_TRUE(game.IsShown(fmt::format("BattleWin/Cells/{}", look))) << look;
    game.Tap("BattleWin/Cells/Equipment");
    RunUntilOpen("EquipmentItemInfo");
    game.Screenshot("reward_details");
}

TEST_F(BattlePopups, ADefeatOfNoStageClosesWithTheHudAndStaysInTheScene) {
    // No stage or rewards are given. The 3 is the waves cleared and WaveNum the total, hence
    // "3/10".
    UIManager::ShowPopup("BattleDefeat", UIBattleDefeatPopup::Param{{.KillNum = 12, .WaveNum = 10}, 3});
    RunUntilOpen("BattleDefeat");
    EXPECT_EQ(TextOf("BattleDefeat/Waves/Value"), "3/10");
    ScreenshotBothHeights("defeat_without_rewards");
    game.Tap("BattleDefeat/Home");
    game.Run(0.5f);
    // Zero means that the HUD has closed too, not just the result.
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
    EXPECT_FALSE(SceneTransition::IsRunning());
}

TEST_F(BattlePopups, AnAbilityShowsTheIconOfItsTypeOrTowerAndGoesToItsTaker) {
    UIAbilityDropPopup::Param offer;
    for (const char* id : {"Hero_Attack1", "CCMage_Volley", "FireWitch_Star"})
        offer.Abilities.push_back(ConfigManager::Ability().GetById(id));
    // Looks the card up afresh on each call, as the popup is shown twice. The index follows the
    // order of the ids above.
    const auto cardAt = [&](int index) -> SceneObject& {
        return game.Find("AbilityDrop/Offers").GetTransform().Child(index).GetObject();
    };

    // No spellbinder stands, so that ability is not counted, as it would be for the hero.
    for (const auto& [index, icon, stacks] :
         {std::tuple{0, "ability_Attack", 1}, {1, "ability_CCMage_Volley", 0}}) {
        UIManager::ShowPopup("AbilityDrop", offer);
        RunUntilOpen("AbilityDrop");
        ScreenshotBothHeights("abilities");
        EXPECT_EQ(cardAt(index).Find("Icon")->GetComponent<Image>()->GetSprite(),
                  RequireSprite(fmt::format("common/{}", icon)));
        // The cards share a name, so this one gets its own for PointOf() to find it by.
        cardAt(index).SetName(icon);
        // The point is kept, so the second tap needs no card to be found. Two quick taps must
        // still count as one choice: the hero's ability ends at 1 stack, not 2.
        const Vec2 card = game.PointOf(icon);
        game.Tap(card);
        game.Tap(card);
        RunUntilClosed("AbilityDrop");
        EXPECT_EQ(battle().AbilityStacks(offer.Abilities[index]->Id), stacks);
    }
}

}  // namespace
