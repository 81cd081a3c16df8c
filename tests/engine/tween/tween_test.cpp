/*
 * Plays tweens on one body in exact ticks and compares its position, scale and rotation with
 * values worked out by hand. MoveX makes linear moves, so the position is proportional to time,
 * and Note makes callbacks that record their order. The tests go from single tweens through loops
 * and nested sequences to control by handle, target and id. The rest covers callbacks that change
 * the set of tweens, faults, waiting tasks and special motions.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/task/waits.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;

/// Frames of 1/32 s, so that times add up exactly.
constexpr float kTick = 1.f / 32;

class TweenTest : public GameTest {
protected:
    // The frame count is cut to a whole number, so times should be multiples of 1/32 s; 0.25 gives
    // 8 frames.
    void Play(float seconds) { game.Step(static_cast<int>(seconds / kTick), kTick); }

    Tween MoveX(float to, float duration = 1) {
        return Tweens::LocalPosition(body, {to, 0, 0}, duration).WithEase(Ease::Linear);
    }
    float X() const { return body->LocalPosition().x; }
    Tween::Callback Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Ref<Transform> body = SceneObject::Create("Body")->GetTransform();
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutFromTheValueFoundAfterTheDelay) {
    const Tween tween = Tweens::LocalPosition(body, {18, 0, 0}, 1).After(0.5f).WhenStarted(Note("start"));
    tween.WhenComplete(Note("end")).WhenKilled(Note("killed"));
    Play(0.25f);
    body->SetLocalPosition({10, 0, 0});
    EXPECT_THAT(notes, ElementsAre());
    Play(0.75f);
    // One second in, the move is halfway after its 0.5 s delay. The default ease has then covered
    // three quarters of the way from 10 to 18: 10 + 8 * 0.75 = 16.
    EXPECT_FLOAT_EQ(X(), 16);
    Play(0.5f);
    EXPECT_EQ(X(), 18);
    // Completion is not a kill, so "killed" stays out.
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsByItsType) {
    const struct {
        LoopType type;
        // At 1.25 s the second pass is a quarter done: Restart is at 1 again, Yoyo comes back from
        // 4 to 3, and Incremental goes on from 4 to 5.
        float inSecondPass, atEnd;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondPass, atEnd] : cases) {
        SCOPED_TRACE(EnumName(type));
        body->ResetLocal();
        MoveX(4).Looping(2, type);
        Play(1.25f);
        EXPECT_FLOAT_EQ(X(), inSecondPass);
        Play(1);
        EXPECT_FLOAT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, OnlyRealTimeIgnoresTheTimeScaleAndPausedWaitsForPlay) {
    float scaled = 0, real = 0;
    Time::SetScale(0);
    Tweens::Value(body, 0.f, 1.f, 1, [&](float value) { scaled = value; });
    const Tween paused =
        Tweens::Value(body, 0.f, 1.f, 1, [&](float value) { real = value; }).InRealTime().Paused();
    // Neither moves in this second: one has a time scale of 0, the other is paused.
    Play(1);
    EXPECT_EQ(real, 0);
    paused.Play();
    Play(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderAndBackAgain) {
    Tweens::Sequence(body)
        .Append(MoveX(4).WhenComplete(Note("first")))
        .Join(Tweens::Scale(body, Vec3(3), 0.5f))
        .AppendWait(1)
        .Append(MoveX(12).WhenStarted(Note("second")))
        .Looping(2, LoopType::Yoyo)
        .WhenComplete(Note("all"));
    // Tweens put into a sequence no longer count by themselves.
    EXPECT_EQ(Tweens::LiveCount(), 1u);
    // One pass lasts 3 s: a move to 4, a wait of 1 s, then a move to 12. Twelve half seconds show
    // it forwards and back.
    for (const float expected : {2, 4, 4, 4, 8, 12, 8, 4, 4, 4, 2, 0}) {
        Play(0.5f);
        EXPECT_FLOAT_EQ(X(), expected);
        // At 2 the scaling is just ending or about to run back, so that edge is not checked.
        if (X() > 0 && X() != 2) EXPECT_EQ(body->LocalScale().x, 3);
    }
    EXPECT_EQ(body->LocalScale().x, 1);
    // The parts' callbacks are noted once, though the sequence also plays backwards.
    EXPECT_THAT(notes, ElementsAre("first", "second", "all"));
}

TEST_F(TweenTest, RestartingSequenceStartsEachPassFromTheFirstValue) {
    Tweens::Sequence(body).Append(MoveX(4)).Append(MoveX(8)).Looping(kLoopForever);
    Play(4.5f);
    // A pass takes 2 s, so 4.5 s is half a second into the third. Starting from 0 gives 2;
    // starting from the last value, 8, would not.
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenTest, IncrementalSequenceGoesOnFromWhereEachPartEnded) {
    const Tween steps = Tweens::Sequence(body)
                            .Append(MoveX(4))
                            .Append(Tweens::Scale(body, Vec3(2), 1).WithEase(Ease::Linear))
                            .Append(Tweens::Sequence(body).Append(MoveX(6)).Looping(2, LoopType::Yoyo))
                            .Looping(3, LoopType::Incremental);
    Play(4.5f);
    // A pass takes 4 s. The second one moves on from 4 towards 8, so half a second in it is at 6.
    EXPECT_FLOAT_EQ(X(), 6);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 2);
    // A part that ends where it began goes on from there.
    Play(2);
    // At 6.5 s the inner sequence is in its second round. It ended the first where it began, at 4,
    // so halfway up it is at 5, whatever the first part has reached.
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 3);
    Play(3);
    // At 9.5 s the third move has ended at 12 and the scale is halfway from 3 to 4.
    EXPECT_FLOAT_EQ(X(), 12);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 3.5f);

    steps.Rewind();
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
}

TEST_F(TweenTest, IsKilledCompletedAndRewoundByTargetAndId) {
    const Tween move = MoveX(4).WithId("move").WhenComplete(Note("moved"));
    const Tween grow = Tweens::Scale(body, Vec3(2), 1).WhenComplete(Note("grown")).WhenKilled(Note("killed"));
    Play(0.5f);
    Tweens::Rewind(body, "move");
    Play(0.25f);
    // Rewinding also stops the tween: a quarter of a second later it is still at the start.
    EXPECT_EQ(X(), 0);
    Tweens::Complete(body, "move");
    EXPECT_EQ(X(), 4);
    EXPECT_TRUE(grow.IsActive());
    Tweens::Kill(body);
    Play(1);
    // Killing leaves the scale where it was, short of its goal, and does not run the completion
    // callback.
    EXPECT_LT(body->LocalScale().x, 2);
    EXPECT_THAT(notes, ElementsAre("moved", "killed"));

    // The old handles must not reach the tweens that have taken their places.
    const Tween next[] = {MoveX(1), MoveX(1)};
    move.Kill();
    grow.Kill();
    EXPECT_TRUE(next[0].IsActive() && next[1].IsActive());
}

TEST_F(TweenTest, SurvivesChangesFromItsCallbacks) {
    Tween victim, self;
    MoveX(1, kTick).WhenComplete([&] {
        victim.Kill();
        // Adds many tweens while the update is still walking them; they must wait for the next
        // tick, or the position would already be 7.
        for (int i = 0; i < 100; ++i) MoveX(7, 0).WhenComplete(Note("added"));
    });
    victim = MoveX(2, kTick).WhenComplete(Note("victim"));
    // The callback captures the handle by reference, because it is assigned after the lambda is
    // made.
    self = Tweens::Value(body, 0.f, 1.f, 1, [&](float) { self.Complete(); }).WhenComplete(Note("self"));
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    Tweens::Scale(doomed->GetTransform(), Vec3(2), 0)
        .WhenStarted([&] { doomed->DestroyNow(); })
        .WhenComplete(Note("doomed"));
    Play(kTick);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(notes, ElementsAre("self"));
    Play(kTick);
    // A hundred added tweens plus "self"; the killed tween and the one with a destroyed target
    // never note their completion.
    EXPECT_EQ(notes.size(), 101u);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, AFaultEndsOnlyTheTweenThatHasIt) {
    Tweens::Value(body, 0.f, 1.f, 1, [](float) { throw std::runtime_error("boom"); });
    MoveX(4);
    Play(1);
    game.ExpectError("boom");
    // One error over 32 frames shows that the tween ended at its first throw.
    EXPECT_EQ(game.CountLogged(LogLevel::Error, "/Body"), 1);
    EXPECT_EQ(X(), 4);
}

// Takes the handle by value, so the suspended coroutine holds its own copy.
Task<> Await(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndReleasesItsWaiter) {
    const Task<> finishes = Await(MoveX(4, 0.5f));
    const Task<> orphaned = Await(MoveX(4).Looping(kLoopForever).WhenKilled(Note("killed")));
    Play(1);
    EXPECT_TRUE(finishes.Succeeded());
    EXPECT_TRUE(orphaned.IsRunning());
    body->GetObject().DestroyNow();
    EXPECT_EQ(Tweens::LiveCount(), 0u);
    Play(kTick);
    // The waiter is released on the next tick and ends normally, not as cancelled or failed.
    EXPECT_TRUE(orphaned.Succeeded());
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, TurnsByItsRotateMode) {
    // From 20 towards 300, Fast takes the short way of -80 and is at -20, or 340, halfway.
    // FastBeyond360 goes the full +280, to 160. The two adding modes turn by 300 itself, to 20 +
    // 150 = 170.
    const std::pair<RotateMode, float> halfway[] = {{RotateMode::Fast, 340},
                                                    {RotateMode::FastBeyond360, 160},
                                                    {RotateMode::WorldAxisAdd, 170},
                                                    {RotateMode::LocalAxisAdd, 170}};
    for (const auto& [mode, angle] : halfway) {
        body->SetLocalEulerAngles({0, 0, 20});
        Tweens::LocalRotation(body, {0, 0, 300}, 1, mode).WithEase(Ease::Linear);
        Play(0.5f);
        EXPECT_NEAR(body->LocalEulerAngles().z, angle, 0.01f) << EnumName(mode);
        // Without this the unfinished turn would go on during the next mode.
        Tweens::Kill(body);
    }
}

TEST_F(TweenTest, PunchShakeAndJumpLeaveTheirLineAndComeBackToIt) {
    Tweens::PunchScale(body, {0.5f, 0, 0}, 1, 4, 0.5f);
    Tweens::Jump(body, {8, 0, 0}, 3, 2, 1).WithEase(Ease::Linear);
    Play(0.25f);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.5f);
    // Two jumps in one second put the first peak, 3 high, at 0.25 s, when the line has covered a
    // quarter of 8.
    EXPECT_EQ(body->Position(), Vec3(2, 3, 0));
    Play(0.25f);
    EXPECT_LT(body->LocalScale().x, 1);
    Play(0.5f);
    EXPECT_EQ(body->LocalScale(), Vec3(1));

    Tweens::ShakePosition(body, 2, 1, 4);
    Play(0.25f);
    EXPECT_NEAR(glm::distance(body->Position(), Vec3(8, 0, 0)), 2, 0.001f);
    Play(0.75f);
    EXPECT_EQ(body->Position(), Vec3(8, 0, 0));
}

// Shares count shown characters, here four: a, é, < and b. So 0.2 gives 0.8 of one and shows
// nothing. A tag is added along with the character after it, which is why 0.25 stops before the
// colour tag, and 0.75 before the closing one.
TEST(TypedPart, NeverSplitsATagOrACharacter) {
    const std::string_view text = "a<color=red>é<</color>b";
    EXPECT_EQ(Tweens::TypedPart(text, 0.2f), "");
    EXPECT_EQ(Tweens::TypedPart(text, 0.25f), "a");
    EXPECT_EQ(Tweens::TypedPart(text, 0.5f), "a<color=red>é");
    EXPECT_EQ(Tweens::TypedPart(text, 0.75f), "a<color=red>é<");
    EXPECT_EQ(Tweens::TypedPart(text, 1), text);
}

}  // namespace
