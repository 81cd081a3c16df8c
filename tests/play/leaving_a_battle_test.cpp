// Players who do not win: one loses and tries again, one pauses, mutes and gives up.
#include "battle/flow/battle_config.h"
#include "combat/core/td_object_manager.h"
#include "foundation/audio/audio_manager.h"
#include "play/play_test.h"

namespace {

using State = BattleManager::State;

class Loser : public PlayTest {
protected:
    /// Builds nothing and stands still, only starting each wave and taking the first ability offered.
    void WaitForDefeat() {
        // Gives up after 300 passes of at least a second each, so a battle that never ends fails
        // the check below instead of hanging the test.
        for (int second = 0; second < 300 && !IsOpen("BattleDefeat"); ++second) {
            if (IsOpen("AbilityDrop")) {
                game.Tap("AbilityDrop/Offer");
            } else if (battle().CurrentState() == State::Prepare) {
                TapWhenReady(kStartWave);
            }
            game.Run(1);
        }
        ASSERT_TRUE(IsOpen("BattleDefeat"));
    }

    // Copies the positions, so that two calls can be compared to tell whether anything moved in
    // between.
    static std::vector<Vec3> EnemyPositions() {
        std::vector<Vec3> positions;
        for (const auto enemy : TD::TDObjectManager::Instance()->GetUnitsByTeam("Mouse"))
            positions.push_back(enemy->GetTransform().Position());
        return positions;
    }

    static constexpr std::string_view kStartWave = "Battle/Fight";
    static constexpr std::string_view kPause = "Battle/Pause";
};

TEST_F(Loser, IsOverrunGetsTheConsolationAndReplays) {
    ReachStage(10);
    OpenBattle();
    // Taken before the battle, so that the reward is checked as a difference, whatever the save
    // began with.
    const double gold = player().Gold().Value();
    WaitForDefeat();
    game.Run(0.5f);
    game.Screenshot("defeat");
    EXPECT_EQ(TextOf("BattleDefeat/Stage"), "Stage 10");
    EXPECT_EQ(TextOf("BattleDefeat/Kills/Value"), std::to_string(battle().TotalEnemyKilled()));
    EXPECT_EQ(player().Gold().Value(), gold + 1220);

    game.Tap(Vec2(20, 20));
    game.Run(0.5f);
    ASSERT_TRUE(IsOpen("BattleDefeat")) << "the veil is no way out";

    // A Ref turns false once its object is gone, which is how the check below knows that the
    // replay made a new manager and did not reuse this one.
    const Ref<BattleManager> lost = battle();
    game.Tap("BattleDefeat/Replay");
    RunUntilScene("scene_battle");
    EXPECT_FALSE(lost);
    EXPECT_FALSE(IsOpen("BattleDefeat"));
    EXPECT_EQ(battle().GetBattleConfig().Stage, 10);
    // Silver starts again from the config; nothing is carried over from the lost battle.
    EXPECT_EQ(battle().Silver(), battle().GetBattleConfig().Silver);

    // The second battle is a whole one: it runs, and it ends.
    WaitForDefeat();
    // The consolation is paid for each defeat, here 2 * 1220 = 2440 in all.
    EXPECT_EQ(player().Gold().Value(), gold + 2 * 1220);
}

TEST_F(Loser, PausesMutesAndQuits) {
    // The test body runs twice. The restart at its end enters it again from the top, and this
    // branch then checks what the save kept: the mute, the gold and the stage, which giving up
    // must not advance.
    if (game.Restarts() > 0) {
        LoadPlayer();
        EXPECT_TRUE(AudioManager::Instance()->IsMuteSfx() && AudioManager::Instance()->IsMuteMusic());
        EXPECT_EQ(std::to_string(player().Gold().Value()), game.NoteFromLastRun());
        EXPECT_EQ(player().Profile().GetCurrentStage(), 2);
        return;
    }
    ReachStage(2);
    OpenBattle();
    const double gold = player().Gold().Value();
    TapWhenReady(kStartWave);
    // Without an enemy on the field, the comparisons of positions below would compare empty lists.
    game.RunUntil([] { return !EnemyPositions().empty(); });
    game.Run(2);

    game.Tap(kPause);
    RunUntilOpen("BattleSetting");
    const std::vector<Vec3> frozen = EnemyPositions();
    game.Screenshot("pause");
    game.Tap("BattleSetting/Sound");
    EXPECT_TRUE(game.IsShown("BattleSetting/Sound/Off"));
    game.Tap("BattleSetting/Quit");
    // Declining must lead back to the pause menu, with the battle still there to resume.
    TapWhenReady("MessageBox/RowYesNo/No");
    TapWhenReady("BattleSetting/Resume");
    // Three frames are too few for the menu to finish hiding, so the enemies must not have moved
    // yet.
    game.Step(3);
    EXPECT_EQ(EnemyPositions(), frozen) << "until the menu has gone";
    game.Run(0.5f);
    EXPECT_NE(EnemyPositions(), frozen);

    game.Tap(kPause);
    TapWhenReady("BattleSetting/Quit");
    TapWhenReady("MessageBox/RowYesNo/Yes");
    RunUntilOpen("BattleDefeat");
    // Only the defeat page may be left; the pause menu and the message box must have closed.
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 1);
    // The player quits during the first wave, which therefore does not count as survived.
    EXPECT_EQ(TextOf("BattleDefeat/Waves/Value"), "0/1");
    EXPECT_EQ(player().Gold().Value(), gold + 140);

    game.Tap("BattleDefeat/Home");
    RunUntilScene("scene_main");
    RunUntilOpen("Adventure");
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 1);
    // Hands the gold to the second run as a note, to be compared there with the loaded save.
    game.Restart(std::to_string(player().Gold().Value()));
}

}  // namespace
