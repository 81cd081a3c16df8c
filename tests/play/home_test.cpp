/*
 * Checks the home scene from a fresh or prepared save: what it shows, what a start costs, how its
 * tabs change pages and when a player is sent into the first battle. A test first sets the save
 * up, then comes home through ComeHome or Launch, acts on widgets by path and reads back texts,
 * popups and the player's data. The set-up has to come first, since the scene is loaded from it.
 */
#include "play/home_test.h"

#include "engine/canvas/button.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/utils/numbers.h"
#include "screens/menu/ui_adventure_popup.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Home : public HomeTest {
protected:
    /// For tests of the way out of home, which need no battle at its end.
    void EmptyTheBattle() { game.WriteAsset("scenes/scene_battle.json", "{}"); }
};

TEST_F(Home, ShowsTheNextStageAndWhatThePlayerHas) {
    LoadPlayer();
    player().Gold().Add(1'203'480, "Test");
    // Battle music is started first, so that finding only "bg_menu" later proves that home
    // replaced it.
    AudioManager::Instance()->PlayMusic("bg_battle_chapter1");
    ComeHome();
    EXPECT_EQ(TextOf("Adventure/Stage/Text"), "Stage 4");
    EXPECT_EQ(TextOf("Adventure/Start/Cost"), std::to_string(UIAdventurePopup::kEnergyCost));
    EXPECT_THAT(TextsUnder("Menu/Currencies"), ElementsAre("30", "1,203,480", "0"));
    EXPECT_THAT(AudioManager::Instance()->ListIsPlayingMusic(), ElementsAre("bg_menu"));
    Screenshots("home");
}

TEST_F(Home, CountsQuickGainsWithoutJumpingBack) {
    ComeHome();
    double shown = 0;
    for (int frame = 0; frame < 45; ++frame) {
        // The second tap comes while the first gain may still be counting up. Each tap gives 1000,
        // so the value has to climb to 2,000 without a dip.
        if (frame == 0 || frame == 5) game.Tap("Menu/Gold/Plus");
        game.Step();
        const double now = ParseNumber<double>(TextOf("Menu/Gold/Value")).value();
        EXPECT_GE(now, shown);
        if (frame == 5) EXPECT_THAT(now, testing::AllOf(testing::Ge(1000), testing::Lt(2000)));
        shown = now;
    }
    EXPECT_EQ(TextOf("Menu/Gold/Value"), "2,000");
}

TEST_F(Home, RefusesAStartUntilEnergyHasRecoveredByTheWallClock) {
    EmptyTheBattle();
    ComeHome();
    // Leaves 30 - 26 = 4, one short of the cost of 5.
    player().Energy().Subtract(26);
    game.Tap("Adventure/Start");
    game.Run(1);
    EXPECT_THAT(TextsUnder("Toasts"), Contains("Not enough energy!"));
    EXPECT_EQ(TextOf("Menu/Energy/Value"), "4");

    // One pacing on the clock is worth one point. The run after it exceeds a second because energy
    // is looked at once a second.
    Time::SetWallClock(Time::WallClock() + Vel::Define::DefaultEnergyPacing);
    game.Run(1.1f);
    EXPECT_EQ(TextOf("Menu/Energy/Value"), "5");
    game.Tap("Adventure/Start");
    RunUntilScene("scene_battle");
    EXPECT_EQ(player().Energy().Value(), 0);

    Launch();
    TapWhenReady("Menu/Energy/Plus");
    EXPECT_EQ(TextOf("Menu/Energy/Value"), "30");
    EXPECT_TRUE(IsOpen("Adventure"));
}

TEST_F(Home, TakesNoEnergyBeyondTheLastStage) {
    LoadPlayer();
    ComeHome(ConfigStage::MaxStage + 1);
    game.Tap("Adventure/Start");
    game.Run(1);
    EXPECT_THAT(TextsUnder("Toasts"), Contains("Stage not found!"));
    // Still full, so a start that finds no stage must be refused before it is charged.
    EXPECT_EQ(player().Energy().Value(), 30);
}

TEST_F(Home, ChargesOneStartOnceAndLeavesNoPageOverTheBattle) {
    EmptyTheBattle();
    ComeHome();
    const auto adventure = game.Find<UIAdventurePopup>("Adventure");
    game.Tap("Menu/AdventureTab");
    // The start has to arrive while the page is still on its way in, not after it has settled.
    game.RunUntil([&] { return adventure->GetVisibilityState() == VisibilityState::Showing; });
    // As when three fingers lift in one frame.
    for (const auto path : {"Menu/TowersTab", "Adventure/Start", "Adventure/Start"})
        game.Find<Button>(path)->OnClick.Invoke();
    RunUntilScene("scene_battle");
    EXPECT_EQ(player().Energy().Value(), 25);
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
}

TEST_F(Home, KeepsOnlyTheLastTabsPageHoweverFastTabsChange) {
    ComeHome();
    using Tabs = std::vector<std::string>;
    // The second leaves the deck while it waits for its own hide to end.
    for (const Tabs& tabs :
         {Tabs{"Towers", "Adventure"}, Tabs{"Towers", "Adventure", "Towers", "Adventure"}}) {
        for (const std::string& tab : tabs) game.Tap("Menu/" + tab + "Tab");
        // Time for the hides and shows still under way to end, so that a page left over would be
        // counted.
        game.Run(1);
        EXPECT_TRUE(IsOpen("Adventure")) << tabs.size();
        EXPECT_EQ(UIManager::GetVisiblePopupCount(), 1) << tabs.size();
        EXPECT_TRUE(game.IsShown("Menu/AdventureTab/Selected"));
        EXPECT_FALSE(game.IsShown("Menu/TowersTab/Selected"));
    }
}

TEST_F(Home, LeadsANewPlayerIntoTheFirstBattle) {
    EmptyTheBattle();
    Launch();
    RunUntilScene("scene_battle");
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
}

TEST_F(Home, KeepsAPlayerWhoHasWonAStageButLostTheTutorialFlags) {
    EmptyTheBattle();
    LoadPlayer();
    // Done without SkipTutorial, so the save has a won stage but no flags.
    player().Profile().CompleteStage(1);
    Launch();
    // Long enough for a wrong turn into the first battle to show.
    game.Run(3);
    EXPECT_EQ(Scenes::Get().CurrentName(), "scene_main");
    EXPECT_TRUE(player().Tutorial().IsCompleteFirstBattle());
}

}  // namespace
