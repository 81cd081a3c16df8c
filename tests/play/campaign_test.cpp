// The curve of the campaign, as the scripted player meets it. docs/balance.md has the results and the
// command for the long runs.
#include "engine/math/random.h"
#include "play/home_test.h"
#include "play/scripted_player.h"

namespace {

using Effort = ScriptedPlayer::Effort;

// Limit on the battles of one campaign, the first stage included. The count starts at 1 and is
// raised before the check, so the loop may fight 19 more. Without it a player stuck on one stage
// would loop forever.
constexpr int kMostBattles = 20;

/// The parameter is the seed.
class Campaign : public HomeTest, public testing::WithParamInterface<int> {
protected:
    Campaign() { GlobalRandom().Seed(GetParam()); }

    BattleReport Fight(Effort effort = Effort::Full) {
        const BattleReport report = scripted.PlayBattle(effort);
        fmt::print("seed {} stage {:2} {} after {} waves, {:3.0f} s, home {:3.0f}%, hero {:3.0f}%\n",
                   GetParam(), report.stage, report.isWon ? "won " : "lost", report.wavesCleared,
                   report.seconds, 100 * report.homeHealth, 100 * report.heroHealth);
        // The length is checked for wins alone: 240 s give or take 120, so 2 to 6 minutes. A lost
        // battle may end at any time.
        if (report.isWon) EXPECT_NEAR(report.seconds, 4 * 60, 2 * 60) << "stage " << report.stage;
        scripted.GoHome();
        return report;
    }

    /// From an empty save to the start of stage 2, with the first rewards spent.
    void WinFirstStage() {
        Launch();
        // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(Fight().isWon);
        scripted.SpendRewards();
        ASSERT_TRUE(scripted.StartBattle());
    }

    ScriptedPlayer scripted{game};
};

TEST_P(Campaign, TheFirstStageIsWonButTheSecondNotByStandingStill) {
    ASSERT_NO_FATAL_FAILURE(WinFirstStage());
    EXPECT_FALSE(Fight(Effort::Idle).isWon);
}

TEST_P(Campaign, DISABLED_TheLastStageIsLostWithStartingGearAndCards) {
    LoadPlayer();
    ComeHome(ConfigStage::MaxStage);
    ASSERT_TRUE(scripted.StartBattle());
    EXPECT_FALSE(Fight().isWon);
}

TEST_P(Campaign, DISABLED_IsFinishedWithWhatTheRewardsBuy) {
    ASSERT_NO_FATAL_FAILURE(WinFirstStage());
    int battles = 1;
    // WinFirstStage has already started the next battle, so the loop fights first and starts
    // another one afterwards.
    do {
        ASSERT_LE(++battles, kMostBattles);
        // The result is ignored on purpose: after a loss the rewards are spent and a battle is
        // started just the same.
        Fight();
        scripted.SpendRewards();
    } while (scripted.StartBattle());
    // The loop ends when a battle does not start. The stage number and the toast prove that this
    // was for want of a further stage.
    EXPECT_EQ(player().Profile().GetCurrentStage(), ConfigStage::MaxStage + 1);
    EXPECT_THAT(TextsUnder("Toasts"), testing::Contains("Stage not found!"));
}

using LostPlayer = HomeTest;

TEST_F(LostPlayer, GetsHomeFromEveryScreenAndIntoBattleWithoutEnergy) {
    ComeHome();
    ScriptedPlayer scripted(game);
    // Buttons tapped in order from the home page. The last one names the trail in a failure
    // message.
    const std::vector<std::string> trails[] = {
        {"Menu/TowersTab", "BuildingCard/Slot0"},
        {"Menu/EquipTab", "Equipment/Weapon"},
        {"Menu/EquipTab", "Equipment/Stats"},
        {"Menu/EquipTab", "Equipment/OpenMerge", "Filter/Open"},
        {"Adventure/Start"},
        {"Adventure/Start", "Battle/Fight", "Battle/Pause", "BattleSetting/Quit"},
    };
    for (const auto& trail : trails) {
        SCOPED_TRACE(trail.back());
        for (const std::string& button : trail) TapWhenReady(button);
        scripted.GoHome();
        game.RunUntilTouchable("Adventure/Start");
    }
    player().Energy().Subtract(player().Energy().Value());
    EXPECT_TRUE(scripted.StartBattle());
}

INSTANTIATE_TEST_SUITE_P(Seed, Campaign, testing::Values(1), testing::PrintToStringParamName());
// Range leaves out its end, so these are seeds 2 to 5, run when disabled tests are switched on.
INSTANTIATE_TEST_SUITE_P(DISABLED_Seed, Campaign, testing::Range(2, 6), testing::PrintToStringParamName());

}  // namespace
