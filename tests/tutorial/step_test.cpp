/*
 * Follows the manager as it plays chains of steps that name their successor by id. Play brings a
 * step to Shown, Next hides it, and the following step starts on a later frame. The tests listen
 * to state changes and read CurrentStep to check the order, repeats, rejected requests and a step
 * that is destroyed while it shows. Without effects a step is Shown before Play returns, so
 * several checks run no frames at all.
 */
#include "tutorial/tutorial_test.h"

namespace {

using enum TutorialStepState;
using testing::ElementsAre;
using TutorialChain = TutorialTest;

TEST_F(TutorialChain, ShowsOneStepAtATimeAndHidesEachOnce) {
    const auto first = AddStep("A", "B");
    const auto second = AddStep("B");
    first->OnStateChange.Add(&listener, [&](TutorialStepState state) {
        // The state is set before the event is raised, so a listener may rely on State().
        EXPECT_EQ(first->State(), state);
        notes.push_back(fmt::format("{} {}", EnumName(state), IsOn("A/Root")));
    });

    const Task<> chain = manager().Play("A");
    // The root is still off at Showing and on at Shown; on the way out it stays on until Hiden.
    EXPECT_THAT(TakeNotes(), ElementsAre("Showing false", "Shown true"));
    game.Run(1);
    EXPECT_EQ(second->State(), Hiden);

    first->Next();
    // The second Next finds the step already hidden and must not raise the events again.
    first->Next();
    EXPECT_THAT(TakeNotes(), ElementsAre("Hidding true", "Hiden false"));
    game.Step();
    EXPECT_EQ(manager().CurrentStep(), second);

    second->Next();
    game.Step();
    EXPECT_TRUE(chain.Succeeded());
    EXPECT_FALSE(manager().CurrentStep());
}

TEST_F(TutorialChain, DropsUnknownIdsQuietlyAndASecondChainWithAnError) {
    const auto first = AddStep("A");
    const auto twin = AddStep("A");
    // Ids are matched by case, so "a" doesn't find "A". The task of an unknown id is over at once,
    // without an error.
    for (const char* id : {"", "a", "Nowhere"}) EXPECT_TRUE(manager().Play(id).Succeeded()) << id;
    EXPECT_FALSE(manager().CurrentStep());

    manager().Play("A");
    // A chain is running, so this request ends at once with an error and the first step stays
    // current. The twin with the same id is never reached.
    EXPECT_TRUE(manager().Play("A").Succeeded());
    game.ExpectError("CurrentStep is running");
    EXPECT_EQ(manager().CurrentStep(), first);
    EXPECT_EQ(twin->State(), Hiden);
}

TEST_F(TutorialChain, RepeatsAStepThatFollowsItselfUntilItIsRedirected) {
    const auto step = AddStep("A", "A");
    int runs = 0;
    step->OnStateChange.Add(&listener, [&](TutorialStepState state) {
        if (state != Shown) return;
        // The successor has to be changed before Next is called, since the chain moves on from
        // there. The third run is therefore the last.
        if (++runs == 3) step->SetNextStep("");
        step->Next();
    });
    manager().Play("A");
    // The repeat waits for a later frame even though the listener calls Next right away; otherwise
    // all three runs would nest inside Play.
    EXPECT_EQ(runs, 1);
    game.Run(1);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(manager().CurrentStep());
}

TEST_F(TutorialChain, WaitsForTheSlowestEffectAndForgetsAnEarlyNext) {
    const auto step = AddStep("A", "", R"(".:TutorialFadeSetting", ".:TutorialOverlaySetting")",
                              R"("TutorialFadeSetting": {"_canvasGroup": "Text", "_duration": 1},
                                 "TutorialOverlaySetting": {"_delaySecond": 0.5})");
    manager().Play("A");
    step->Next();
    // The overlay needs 0.5 s of delay and 0.25 s of fading, so the fade of 1 s decides. The Next
    // given while the step was still showing is dropped, not kept for later.
    EXPECT_NEAR(SecondsUntil(step, Shown), 1, 0.05);
    game.Run(1);
    EXPECT_TRUE(step->CanNext());
}

TEST_F(TutorialChain, EndsWithTheSceneOfItsStepAndTakesItsPresentersAway) {
    const auto step = AddStep("A", "", R"(".:TutorialTipSetting", ".:TutorialHandTouchSetting")",
                              R"("TutorialTipSetting": {"_rTransPoint": "Left"},
                                 "TutorialHandTouchSetting": {"_rTransPoint": "Left"})");
    manager().Play("A");
    game.Run(1);
    ASSERT_TRUE(game.IsShown("Tip/Bubble") && IsOn("Hand"));

    step->GetObject().Destroy();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Tip/Bubble"));
    EXPECT_FALSE(IsOn("Hand"));

    const auto again = AddStep("A");
    manager().Play("A");
    // The destroyed step must not leave its chain open, or this Play would be turned away as a
    // second one.
    EXPECT_EQ(again->State(), Shown);
}

}  // namespace
