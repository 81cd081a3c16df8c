/*
 * Drives the tutorial's shared presenters directly, without the effects that normally call them:
 * hand, veil, tip, skip button and tap blocker. Most of the tests send overlapping requests, such
 * as a hide during a delayed show, and check which one wins. A request that is replaced or hidden
 * ends its task as succeeded, so that whoever awaits it can carry on.
 */
#include "engine/canvas/canvas.h"
#include "tutorial/presenter/tutorial_block_tap.h"
#include "tutorial/presenter/tutorial_hand.h"
#include "tutorial/presenter/tutorial_overlay.h"
#include "tutorial/presenter/tutorial_skip.h"
#include "tutorial/presenter/tutorial_tip.h"
#include "tutorial/tutorial_test.h"

namespace {

using TutorialPresenter = TutorialTest;

constexpr Vec2 kStart{200, 300};
constexpr Vec2 kEnd{800, 1500};

TEST_F(TutorialPresenter, ASingleMoveLeavesTheHandAtItsLastPoint) {
    // A move needs two points; with one it ends at once and leaves the hand off.
    EXPECT_TRUE(TutorialHand::Instance()->ShowMove({{{kStart}}}).Succeeded());
    EXPECT_FALSE(IsOn("Hand"));

    const Task<> move = TutorialHand::Instance()->ShowMove({{{kStart}, {Vec2(0)}, {kEnd}}, 0.5f, false});
    ExpectAt("Hand", kStart);
    // Three points make two legs of 0.5 s each, so 1.1 s covers the whole move.
    game.Run(1.1f);
    EXPECT_TRUE(move.Succeeded());
    EXPECT_TRUE(IsOn("Hand"));
    ExpectAt("Hand", kEnd);
}

TEST_F(TutorialPresenter, ALoopingMoveJumpsBackUntilTheHandIsHidden) {
    const auto hand = TutorialHand::Instance();
    const Task<> loop = hand->ShowMove({{{kStart}, {kEnd}}, 1});
    game.Run(0.95f);
    EXPECT_GT(game.PointOf("Hand").y, 1450);
    game.Run(0.1f);
    // Just after the 1 s leg the hand is near y 300 again. Had it swung back instead, it would
    // still be close to 1500.
    EXPECT_LT(game.PointOf("Hand").y, 550);

    hand->Hide();
    const Task<> delayed = hand->ShowMove({{{kStart}, {kEnd}}}, 0.5f);
    game.Step();
    EXPECT_TRUE(loop.Succeeded());
    // Hiding within the 0.5 s delay also calls off the coming move, so the hand must not turn up
    // later.
    hand->Hide();
    game.Run(2);
    EXPECT_TRUE(delayed.Succeeded());
    EXPECT_FALSE(IsOn("Hand"));
}

TEST_F(TutorialPresenter, TheVeilObeysTheLatestRequest) {
    const auto overlay = TutorialOverlay::Instance();
    const Task<> first = overlay->Show({0.5f, true}, 1);
    overlay->Show({0.5f, true}, 1);
    game.Run(0.5f);
    // The first request still had half of its 1 s delay to go; it ended because the second one
    // replaced it.
    EXPECT_TRUE(first.Succeeded());
    overlay->Hide();
    game.Run(2);
    EXPECT_FALSE(IsOn("Overlay"));

    overlay->Hide();
    // Show follows Hide in the same frame, and the hide must not undo it afterwards.
    overlay->Show({0.5f, true});
    game.Run(1);
    EXPECT_TRUE(IsOn("Overlay"));
}

TEST_F(TutorialPresenter, AMirroredTipStaysReadableAndFadesOrVanishes) {
    const auto tip = TutorialTip::Instance();
    tip->Show({kEnd, -1, "Hello"});
    game.Run(0.3f);
    ExpectAt("Tip", kEnd);
    EXPECT_EQ(TextOf("Tip/Text"), "Hello");
    EXPECT_LT(game.Find("Tip/Bubble").GetTransform().WorldScale().x, 0);
    // The bubble is mirrored by the scale of -1, while the text is turned back so that it doesn't
    // read backwards.
    EXPECT_GT(game.Find("Tip/Text").GetTransform().WorldScale().x, 0);

    tip->Hide(false);
    game.Run(0.3f);
    // A fading hide leaves the object on at alpha 0, whereas an instant one switches it off and
    // drops a show that is still delayed.
    EXPECT_TRUE(IsOn("Tip"));
    EXPECT_EQ(game.Find<CanvasGroup>("Tip")->Alpha(), 0);

    tip->Show({kEnd, 1, "Late"}, 0.5f);
    tip->Hide(true);
    game.Run(1);
    EXPECT_FALSE(IsOn("Tip"));
}

TEST_F(TutorialPresenter, AKeyNeedsARegisteredFunction) {
    const TutorialTip::Param keyed{.Message = "key", .UseLocalizeKey = true};
    EXPECT_EQ(TutorialTip::GetMessage(keyed), "");
    TutorialTip::RegisterLocalize([](const std::string& key) { return key + "!"; });
    EXPECT_EQ(TutorialTip::GetMessage(keyed), "key!");
}

TEST_F(TutorialPresenter, SkipHidesItselfDuringAStepAndLeavesTheStepShown) {
    manager().Skip->Show(Alignment::UpperRight, {-200, -100}, 300, true);
    EXPECT_FALSE(IsOn("Skip"));
    game.Run(0.35f);
    // The offset is from the upper right corner: 1080 - 200 = 880 and 1920 - 100 = 1820.
    ExpectAt("Skip", {880, 1820});
    game.Tap("Skip");
    // With no step running, a tap leaves the button where it is.
    EXPECT_TRUE(IsOn("Skip"));

    const auto step = AddStep("A");
    manager().Play("A");
    game.Run(1);
    game.Tap("Skip");
    EXPECT_FALSE(IsOn("Skip"));
    EXPECT_TRUE(step->CanNext());
}

TEST_F(TutorialPresenter, TheBlockerLastsTheWholeSecondsOfItsFirstRequest) {
    AddStep("A");
    const auto blocker = game.Find<TutorialBlockTap>("BlockTap");
    blocker->Show(2.7f);
    blocker->Show(1);
    // The 2.7 s are cut to 2, and the second request neither shortens nor restarts them. So a tap
    // is still blocked at 1.9 s and passes at 2.05 s.
    game.Run(1.9f);
    EXPECT_ANY_THROW(game.Tap("A/Button"));
    game.Run(0.15f);
    EXPECT_NO_THROW(game.Tap("A/Button"));
}

}  // namespace
