/*
 * Checks how the tutorial's effects hold up a step, what they do to their targets and what is left
 * when the step ends. PlayEffect builds a step "A" with one effect and plays it, and the tests
 * then measure the time to Shown or Hiden or look at the objects under "A". Steps share that id,
 * so a test that plays several must destroy one before it adds the next.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "tutorial/tutorial_test.h"

namespace {

using enum TutorialStepState;
using TutorialEffect = TutorialTest;

TEST_F(TutorialEffect, EachHoldsItsStepForItsOwnTime) {
    struct Case {
        const char* effect;
        const char* fields;
        float showSeconds;
        float hideSeconds;
    };
    // The last two numbers are the seconds from Play to Shown and from Next to Hiden. A delay
    // counts towards the first when the step waits for the effect: the tip takes 0.5 of delay and
    // 0.25 of fading in, 0.75 in all. A looping hand or a switched object holds nothing, and an
    // effect without its target ends at once despite its delay. The four loops of the first fade
    // don't multiply its time, which is 0.3 + 0.5.
    const Case cases[] = {
        {"TutorialDoTextSetting", R"("_txt": "Text", "_delay": 1)", 0, 0},
        {"TutorialFadeSetting", R"("_canvasGroup": "Text", "_delay": 0.3, "_loops": 4)", 0.8f, 0},
        {"TutorialFadeSetting",
         R"("_canvasGroup": "Text", "_instant": true, "_isHide": true, "_isHideInstant": true)", 0, 0.5f},
        {"TutorialFadeSetting", R"("_isHide": true)", 0, 0},
        {"TutorialFocusMaskSetting", R"("_rTransPoint": "Left", "_delaySecond": 0.2)", 0.6f, 0.4f},
        {"TutorialHandMoveSetting", R"("_lstPoints": ["Left", "Right"], "_delaySecond": 1)", 0, 0},
        {"TutorialHandMoveSetting", R"("_lstPoints": ["Left", "Right", "Left"], "_isLoop": false)", 1, 0},
        {"TutorialHandTouchSetting", R"("_rTransPoint": "Left", "_delaySecond": 0.5)", 0.5f, 0},
        {"TutorialHandTouchSetting", R"("_delaySecond": 0.5)", 0, 0},
        {"TutorialOnOffObjectSetting", R"("_lstObjs": ["Text"], "_delayMilisecond": 900)", 0, 0},
        {"TutorialOverlaySetting", "", 0.25f, 0},
        {"TutorialOverlaySetting", R"("_hideWhenNextStep": true)", 0.25f, 0.25f},
        {"TutorialTipSetting", R"("_rTransPoint": "Left", "_delaySecond": 0.5)", 0.75f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.effect, c.fields));
        const auto step = PlayEffect(c.effect, c.fields);
        // SecondsUntil counts whole frames, hence the tolerance.
        EXPECT_NEAR(SecondsUntil(step, Shown), c.showSeconds, 0.05);
        step->Next();
        EXPECT_NEAR(SecondsUntil(step, Hiden), c.hideSeconds, 0.05);
        EXPECT_FALSE(IsOn("Hand"));
        // The manager plays the first step it has for an id, so this "A" has to go before the next
        // case adds its own.
        step->GetObject().Destroy();
        game.Step(2);
    }
}

TEST_F(TutorialEffect, AutoNextAdvancesOnlyWithATimeSet) {
    const auto timed = PlayEffect("TutorialAutoNextSetting", R"("_tutStep": ".", "Milisecond": 3000)");
    EXPECT_NEAR(SecondsUntil(timed, Hiden), 3, 0.05);
    timed->GetObject().Destroy();
    game.Step(2);

    // Without a time the effect must not read zero as "advance now"; the step waits for Next.
    const auto untimed = PlayEffect("TutorialAutoNextSetting", R"("_tutStep": ".")");
    game.Run(5);
    EXPECT_EQ(untimed->State(), Shown);
}

TEST_F(TutorialEffect, TypingTakesAMinimumTimeAndStopsWithItsObject) {
    const auto step = PlayEffect("TutorialDoTextSetting", R"("_txt": "Text")");
    // The label's own ten digits are cleared by Play itself, before a frame has run.
    EXPECT_EQ(TextOf("A/Text"), "");
    game.Run(0.68f);
    EXPECT_EQ(TextOf("A/Text"), "01234");
    // Half the digits are out by now. Switching the object off must freeze the text there, not let
    // the typing finish unseen.
    step->GetObject().SetActive(false);
    game.Run(2);
    EXPECT_EQ(TextOf("A/Text"), "01234");
}

TEST_F(TutorialEffect, AnInstantFadeJumpsAfterItsDelay) {
    PlayEffect("TutorialFadeSetting",
               R"("_canvasGroup": "Text", "_instant": true, "_to": 0.6, "_delay": 0.5)");
    game.Run(0.45f);
    // The group goes to its starting alpha right away, and only the jump to 0.6 waits for the
    // delay.
    EXPECT_EQ(game.Find<CanvasGroup>("A/Text")->Alpha(), 0);
    game.Run(0.1f);
    EXPECT_EQ(game.Find<CanvasGroup>("A/Text")->Alpha(), 0.6f);
}

TEST_F(TutorialEffect, ObjectsComeOnAfterTheDelayAndGoWithTheStep) {
    const auto step = PlayEffect("TutorialOnOffObjectSetting",
                                 R"("_lstObjs": ["Text"], "_delayMilisecond": 500, "_isHide": true)");
    // The label was on when it was spawned, so the step switches it off first and brings it back
    // after 500 ms.
    EXPECT_FALSE(IsOn("A/Text"));
    game.Run(0.55f);
    EXPECT_TRUE(IsOn("A/Text"));
    step->Next();
    EXPECT_FALSE(IsOn("A/Text"));
}

TEST_F(TutorialEffect, TheHandTapsInItsMarkersPose) {
    PlayEffect("TutorialHandTouchSetting", R"("_rTransPoint": "Left")");
    // The marker lies at (-300, 100) from the centre of a 1080 by 1920 screen, so its point is 540
    // - 300 = 240 and 960 + 100 = 1060. The hand also takes on the marker's rotation of 30 and its
    // mirrored scale.
    ExpectAt("Hand", {240, 1060});
    EXPECT_NEAR(game.Find("Hand").GetTransform().LocalEulerAngles().z, 30, 0.01);
    EXPECT_EQ(game.Find("Hand").GetTransform().LocalScale().x, -1);
    EXPECT_TRUE(IsOn("Hand/Circle"));
}

TEST_F(TutorialEffect, AMoveWithOneMarkerIsReportedAndDoesNotStopTheStep) {
    const auto step = PlayEffect("TutorialHandMoveSetting", R"("_lstPoints": ["Left"])");
    game.ExpectError("has less than 2 points. Count: 1");
    EXPECT_EQ(step->State(), Shown);
}

TEST_F(TutorialEffect, TheVeilStopsFingersAndOutlastsItsStep) {
    const auto step = PlayEffect("TutorialOverlaySetting", "");
    game.Run(0.5f);
    step->Next();
    game.Run(1);
    // The veil wasn't told to hide with the step, so it stays up at its full alpha and still
    // covers the button.
    EXPECT_FLOAT_EQ(game.Find<Image>("Overlay")->Alpha(), 168 / 255.f);
    EXPECT_ANY_THROW(game.Tap("A/Button"));
}

TEST_F(TutorialEffect, AGatedButtonWorksOnceAfterItsStepHasShown) {
    AddStep(
        "A", "", R"(".:TutorialFadeSetting")",
        R"("TutorialFadeSetting": {"_canvasGroup": "Text"}, "TutorialButtonSetting": {"_step": ".", "_btn": "Button"})");
    game.Find<Button>("A/Button")->OnClick.Add(&listener, Note("click"));
    manager().Play("A");
    // The point is taken once, so that the taps go to the same place whether or not the button
    // takes them.
    const Vec2 button = game.PointOf("A/Button");
    game.Tap(button);
    EXPECT_TRUE(notes.empty());
    game.Run(1);
    // Two taps after the step has shown give one click, since the gate lets a single one through.
    game.Tap(button);
    game.Tap(button);
    EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
