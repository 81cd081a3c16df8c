// Going back and forth between home and battle must leave nothing behind.
#include "engine/audio/audio_source.h"
#include "engine/task/task_state.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "play/play_test.h"
#include "play/scripted_player.h"

namespace {

class ManyRounds : public PlayTest {
protected:
    /// Long frames, so that the waits of fifty rounds take few of them.
    void Wait(float seconds) { game.Step(TruncateToInt(seconds / kLongFrame), kLongFrame); }

    void Press(std::string_view path, float secondsAfter = 0.5f) {
        TapWhenReady(path);
        Wait(secondsAfter);
    }

    /// Always the first stage, which is the shortest.
    void VisitPagesAndStart() {
        player().Profile().CompleteStage(0);
        player().Energy().CheatFull();
        for (const char* tab : {"Menu/EquipTab", "Menu/TowersTab", "Menu/AdventureTab"}) Press(tab);
        Press("Adventure/Start", 1.5f);
    }

    void Win() {
        ASSERT_TRUE(ScriptedPlayer(game).PlayBattle().isWon);
        Press("BattleWin/Continue", 3);
    }

    /// While the first wave is coming.
    void GiveUp() {
        Press("Battle/Fight", 3);
        for (const char* button : {"Battle/Pause", "BattleSetting/Quit", "MessageBox/RowYesNo/Yes"})
            Press(button);
        Press("BattleDefeat/Home", 3);
    }

    /// These come and go, since idle ones are only cleared away now and then.
    static size_t SoundSources() {
        return AudioManager::Instance()->GetObject().GetComponentsInChildren<AudioSource>().size();
    }

    static std::map<std::string, size_t> Counts() {
        return {{"objects", Object::LiveCount() - SoundSources()},
                {"tasks", TaskState::CoroutineCount()},
                {"tweens", Tweens::LiveCount()},
                {"listeners", EventBase::TotalListenerCount()}};
    }

    static constexpr float kLongFrame = 0.05f;
};

TEST_F(ManyRounds, LeaveTheCountsFlat) {
    constexpr int kRounds = 50;
    // Popups and pools are made on first use.
    constexpr int kRoundsToSettle = 2;
    constexpr size_t kMostSoundSources = 25;
    constexpr int kRoundsBetweenWins = 10;
    SkipTutorial();
    // Enough to fill the grid, which would otherwise grow with the rewards.
    player().EquipInven().Cheat(60);
    Launch();

    std::map<std::string, size_t> settled;
    for (int round = 0; round < kRounds; ++round) {
        VisitPagesAndStart();
        round % kRoundsBetweenWins == 0 ? Win() : GiveUp();
        if (round < kRoundsToSettle) settled = Counts();
        ASSERT_EQ(Counts(), settled) << "after round " << round + 1;
        ASSERT_LE(SoundSources(), kMostSoundSources);
    }
}

}  // namespace
