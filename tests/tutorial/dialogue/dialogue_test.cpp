/*
 * Plays the "dialogue/talk" step and taps through it as a player would. A line types itself out,
 * Quick completes it, and Next moves on once the line is whole. The tests read the visible text
 * and the state of the scene's objects, so each check depends on the taps before it.
 */
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "tutorial/dialogue/tutorial_dialogue.h"
#include "tutorial/tutorial_test.h"

namespace {

class Dialogue : public TutorialTest {
protected:
    std::string Message() const { return game.Find<CanvasText>("Box/Message")->Text(); }

    // Quick has to come first, because Next is off while the line is still typing.
    void TapThroughLine() {
        game.Tap("Box/Quick");
        game.Tap("Box/Next");
    }

    void Open() {
        game.Step();
        manager().Play("Talk");
        game.Run(0.5f);
    }

    // This initializer runs after the base constructor, which has by then registered the
    // components that the scene needs.
    Ref<TutorialStep> step = game.Spawn("dialogue/talk")->GetComponent<TutorialStep>();
};

TEST_F(Dialogue, IsTappedThroughWithTheSpeakerInFront) {
    Open();
    EXPECT_FALSE(IsOn("Box/Next"));
    EXPECT_NE(Message(), "Who has been at my cheese?");
    game.Tap("Box/Quick");
    EXPECT_EQ(Message(), "Who has been at my cheese?");
    EXPECT_TRUE(IsOn("Right/Mouse1"));

    game.Tap("Box/Next");
    game.RunUntilShown("Box/Next");
    game.Screenshot("dialogue");
    EXPECT_FALSE(IsOn("Right/Mouse1"));
    EXPECT_FALSE(IsOn("Left/Plate"));
    // The second line brings its own staging: the boss's picture is tilted by 8 degrees, while the
    // hero shrinks to 0.7 and darkens to half.
    EXPECT_NEAR(game.Find("Right/Boss1/Picture").GetTransform().LocalEulerAngles().z, 8, 0.01);
    EXPECT_FLOAT_EQ(game.Find("Left/Hero").GetTransform().LocalScale().x, 0.7f);
    EXPECT_EQ(game.Find<Image>("Left/Hero/Picture")->GetColor().r, 0.5f);

    game.Tap("Box/Next");
    EXPECT_FALSE(IsOn("Box/Right"));
    EXPECT_FALSE(IsOn("Box/Quick"));
    game.RunUntilShown("Box/Next");
    game.Tap("Box/Next");
    game.Run(0.6f);
    EXPECT_EQ(step->State(), TutorialStepState::Hiden);
    EXPECT_FALSE(IsOn("Box"));
}

TEST_F(Dialogue, StaysOpenWhenAnotherFollowsASkip) {
    Open();
    EXPECT_FALSE(IsOn("Box/Skip"));
    TapThroughLine();
    game.Tap("Box/Skip");
    EXPECT_NE(step->State(), TutorialStepState::Shown);

    const auto box = game.Find<TutorialDialogue>("Box");
    bool completed = false;
    // With no lines to show, the callback runs within the call itself.
    box->Show({}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    // This line is asked for while the skipped dialogue may still be closing. After 2 s the panel
    // must still be up, so the earlier close can't take the new line away.
    box->Show({{.Content = "One more thing."}});
    game.Run(2);
    EXPECT_TRUE(game.IsShown("Box/Panel"));
    EXPECT_EQ(Message(), "One more thing.");
}

}  // namespace
