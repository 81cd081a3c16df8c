// Seeded random touches, resizes and frame lengths. Nothing may be logged as an error, no balance may go
// below zero, and wherever it stops a player must be able to get home and start a battle.
//
// The long run, from a new, a mid-game or a finished save as the seed divided by three leaves 0, 1 or 2:
//     DASKOR_SEED=7 DASKOR_FRAMES=1000000 play_tests --gtest_also_run_disabled_tests --gtest_filter=*AtLength
#include <cstdlib>

#include "engine/canvas/hit_test.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/pointer_router.h"
#include "engine/render/screen.h"
#include "play/play_test.h"
#include "play/scripted_player.h"
#include "screens/equipment/equipment_views.h"

namespace {

using Kind = PointerInput::Kind;

/// Touches without a plan, though mostly on what can be touched.
class RandomPlayer {
public:
    // Draws from its own generator, so the choice of gestures does not shift with the random
    // numbers that the game itself uses.
    RandomPlayer(Game& game, int seed) : _game(game), _random(seed) {}

    int Frames() const { return _frames; }

    /// One gesture, after which a finger may still be down.
    void Act() {
        // The roll is 0 to 99, and each limit is the running total of the shares before it. Drags,
        // for example, take 46 to 71, which is 26 in a hundred; 93 and above just let time pass.
        const int roll = _random.Range(0, 100);
        if (roll < 30) return Tap(Aim());
        if (roll < 38) return TapTwice(Aim());
        if (roll < 46) return TapTwoAtOnce();
        if (roll < 72) return Drag();
        if (roll < 76) return Press(kOtherFinger, Aim());
        if (roll < 82) return Move(kOtherFinger, Anywhere());
        if (roll < 90) return Lift(kOtherFinger);
        if (roll < 92) return _game.SetWindowSize(_random.Range(200, 1400), _random.Range(200, 1400));
        // From an hour back to ten hours on, so timers must also bear a clock that runs backwards.
        if (roll < 93) return Time::SetWallClock(Time::WallClock() + _random.Range(-3600, 36'000));
        Pass(_random.Range(10, 120));
    }

    // Only the other finger can still be down between gestures, since each gesture that presses
    // the first one also lifts it. The frame afterwards lets the queued lift be handled.
    void LetGo() {
        Lift(kOtherFinger);
        Pass(1);
    }

private:
    static constexpr int kFinger = 0;
    static constexpr int kOtherFinger = 1;
    static constexpr int kFramesBetweenPictures = 16;

    bool OneIn(int count) { return _random.Range(0, count) == 0; }

    // About half the frames have the normal length, the others last between a millisecond and a
    // fifth of a second. Drawing only every sixteenth frame keeps long runs quick and still
    // exercises the drawing.
    void Pass(int frames) {
        for (; frames > 0; --frames) {
            _game.Step(1, OneIn(2) ? Game::kFrame : _random.Range(0.001f, 0.2f));
            if (++_frames % kFramesBetweenPictures == 0) _game.Draw();
        }
    }

    /// A little beyond the edges too.
    Vec2 Anywhere() { return Within({-0.05f, -0.05f}, {1.05f, 1.05f}); }
    Vec2 OnTheField() { return Within({0.1f, 0.25f}, {0.9f, 0.75f}); }
    Vec2 Within(Vec2 low, Vec2 high) {
        return {Screen::Size().x * _random.Range(low.x, high.x),
                Screen::Size().y * _random.Range(low.y, high.y)};
    }

    /// The middle of something that hears fingers and is not covered.
    Vec2 Aim() {
        // One touch in eight does not aim, so that empty and covered places are hit as well.
        if (OneIn(8)) return Anywhere();
        std::vector<Ref<RectTransform>> widgets;
        for (const Transform* root : {&World::Get().KeptRoot(), &World::Get().SceneRoot()})
            CollectWidgets(*root, widgets);
        // A covered widget uses up a try. After twelve, or with no widgets at all, the touch goes
        // anywhere, so this cannot loop for ever.
        for (int tries = 0; tries < 12 && !widgets.empty(); ++tries) {
            const RectTransform& widget = *widgets[_random.Range(0, static_cast<int>(widgets.size()))];
            // Or hardly any battle would get past its first wave.
            if (widget.GetObject().Name() == "Quit" && !OneIn(12)) continue;
            const Vec2 point = ScreenRectOf(widget).Center();
            const auto hits = RaycastInterface(point);
            // The front hit may be a part of the widget, such as its label. If it belongs to
            // something else, the widget is covered there.
            if (!hits.empty() && hits.front()->GetTransform().IsWithin(widget)) return point;
        }
        return Anywhere();
    }

    static void CollectWidgets(const Transform& parent, std::vector<Ref<RectTransform>>& widgets) {
        for (Transform* child : parent.Children()) {
            SceneObject& object = child->GetObject();
            // Skips the whole branch, since nothing below an inactive object can be touched.
            if (!object.IsActive()) continue;
            if (child->AsRect() && PointerRouter::HasHandler(object) && Canvas::Of(*child))
                widgets.push_back(object.GetRect());
            // Goes on below a widget that was just taken, because widgets can be nested.
            CollectWidgets(*child, widgets);
        }
    }

    // These only queue the input, so that several can fall into one frame.
    void Press(int finger, Vec2 point) {
        // Ends an earlier press of the same finger, so that the game never gets two downs in a row
        // from it.
        Lift(finger);
        _fingers[finger] = point;
        PointerQueue::Get().Push({Kind::Down, finger, point});
    }
    void Move(int finger, Vec2 point) {
        // A finger that is up cannot move; such a gesture is dropped without an event.
        if (!_fingers[finger]) return;
        _fingers[finger] = point;
        PointerQueue::Get().Push({Kind::Move, finger, point});
    }
    void Lift(int finger) {
        // Takes the last point and marks the finger as up in one go, so a second lift does
        // nothing. One lift in ten arrives as a cancel, as when the system takes the touch away.
        if (const std::optional<Vec2> point = std::exchange(_fingers[finger], std::nullopt))
            PointerQueue::Get().Push({OneIn(10) ? Kind::Cancel : Kind::Up, finger, *point});
    }

    void Tap(Vec2 point) {
        Press(kFinger, point);
        // Zero to two frames. With zero, down and up fall into the same frame.
        Pass(_random.Range(0, 3));
        Lift(kFinger);
        Pass(_random.Range(0, OneIn(2) ? 3 : 12));
    }

    void TapTwice(Vec2 point) {
        Tap(point);
        Tap(point);
    }

    void TapTwoAtOnce() {
        // Both presses are queued before a frame passes, so the game gets them together. The lifts
        // then come in the same frame or one apart.
        Press(kOtherFinger, Aim());
        Press(kFinger, Aim());
        Pass(1);
        Lift(kFinger);
        Pass(_random.Range(0, 2));
        LetGo();
    }

    void Drag() {
        Press(kFinger, Aim());
        for (int moves = _random.Range(1, 5); moves > 0; --moves) {
            Pass(_random.Range(0, 4));
            // Mostly ends over the battlefield, where cards are dropped, and one time in six over
            // a widget. The other finger may press or lift in the middle of it.
            Move(kFinger, OneIn(6) ? Aim() : OnTheField());
            if (OneIn(12)) Press(kOtherFinger, Aim());
            if (OneIn(6)) Lift(kOtherFinger);
        }
        Pass(_random.Range(0, 3));
        Lift(kFinger);
        Pass(_random.Range(0, 8));
    }

    Game& _game;
    RandomGenerator _random;
    // Where each finger is, or empty while it is up. Press, Move and Lift keep this in step with
    // the queue.
    std::optional<Vec2> _fingers[2];
    int _frames = 0;
};

class RandomPlay : public PlayTest {
protected:
    // The order matters, because the seed modulo SaveCount picks the save. The short tests pass
    // these values as seeds: 0, 1 and 2.
    enum Save { New, MidGame, Finished, SaveCount };

    void Play(int seed, int frames) {
        // The game's own generator is seeded too; otherwise a failing seed could not be played
        // again.
        GlobalRandom().Seed(seed);
        Prepare(static_cast<Save>(seed % SaveCount));
        Launch();

        RandomPlayer fingers(game, seed);
        // Looked at between gestures only, so a run can go some frames past the limit.
        while (fingers.Frames() < frames) {
            fingers.Act();
            // Checked after each gesture and fatal, so the frame in the message lies close to the
            // cause.
            ASSERT_GE(LowestBalance(), 0) << "at frame " << fingers.Frames();
            ASSERT_EQ(game.CountLogged(LogLevel::Error, ""), 0) << "at frame " << fingers.Frames();
        }
        fingers.LetGo();
        fmt::print("Seed {}: {} random frames, ending in {} with stage {} to play\n", seed, fingers.Frames(),
                   Scenes::Get().CurrentName(), player().Profile().GetCurrentStage());

        // The random resizes can leave a window of almost any shape; the scripted player gets a
        // known one.
        game.SetWindowSize(540, 960);
        ScriptedPlayer scripted(game);
        scripted.GoHome();
        // Must start exactly when a stage is left. After the last one, the right answer is a
        // refusal.
        EXPECT_EQ(scripted.StartBattle(), player().Profile().GetCurrentStage() <= LastStage());
    }

    // Falls back only if the variable is not set. A value that does not start with a number makes
    // stoi throw.
    static int Setting(const char* variable, int fallback) {
        const char* value = std::getenv(variable);
        return value ? std::stoi(value) : fallback;
    }

private:
    // Takes the number of records as the last stage, which holds while stages count up from 1
    // without gaps.
    static int LastStage() { return static_cast<int>(ConfigManager::Stage().Records().size()); }

    static void Prepare(Save save) {
        if (save == New) return;
        LoadPlayer();
        // A finished save stands one stage past the last. The middle is rounded down, so 25 stages
        // would give stage 12.
        ReachStage(save == Finished ? LastStage() + 1 : LastStage() / 2);
        // ReachStage gives no rewards, so those of the stages before the current one are added
        // here.
        for (int stage = 1; stage < player().Profile().GetCurrentStage(); ++stage)
            player().AddListItem(ConfigManager::Stage().GetStage(stage)->WinRewards, SourceReason::Test);
        for (int copy = 0; copy < 6; ++copy) Give("bow");
    }

    static double LowestBalance() {
        double lowest = std::min<double>({player().Gold().Value(), player().EnhanceMat().Value(),
                                          static_cast<double>(player().Energy().Value())});
        for (const VelBuildingMaterialId material : EnumValues<VelBuildingMaterialId>())
            lowest = std::min<double>(lowest, player().Building().GetMatCount(material));
        // Silver belongs to a battle, so it counts only while there is a manager to ask.
        return BattleManager::IsInstanceValid() ? std::min<double>(lowest, battle().Silver()) : lowest;
    }
};

constexpr int kShortRunFrames = 2500;

TEST_F(RandomPlay, FromANewSave) {
    Play(New, kShortRunFrames);
}

TEST_F(RandomPlay, FromTheMiddleOfTheCampaign) {
    Play(MidGame, kShortRunFrames);
}

TEST_F(RandomPlay, FromAFinishedSave) {
    Play(Finished, kShortRunFrames);
}

TEST_F(RandomPlay, DISABLED_AtLength) {
    Play(Setting("DASKOR_SEED", MidGame), Setting("DASKOR_FRAMES", 1'000'000));
}

}  // namespace
