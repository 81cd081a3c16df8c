/*
 * Tests the animations of interface elements at three levels: the timing and target arithmetic,
 * the UIAnimator calls that start tweens on a rectangle, and the component that shows, hides and
 * loops an element. The fixture's box, 200 by 100 on a canvas of 1080 by 1920, is the source of
 * the expected positions. Its show moves and fades, its hide scales and its loop rotates. The
 * component must first be hidden before a show does anything.
 */
#include "engine/canvas/canvas.h"
#include "ui/animation/ui_animation_component.h"
#include "ui/animation/ui_animator.h"
#include "ui/ui_test.h"
#include "ui/utils/rect_transform_extensions.h"

namespace {

using testing::ElementsAre;

class AnimationTest : public UiTest {
protected:
    AnimationTest() {
        // Some values go past what can be applied: the fade starts from an alpha of -4 and the
        // hide scales z to 5. The show's move ends last, at 0.2 + 0.3 = 0.5 s.
        SpawnOnCanvas(R"({"name": "Box", "size": [200, 100], "components": {
            "Canvas": {}, "CanvasRaycaster": {},
            "UIAnimationComponent": {
                "ShowBehavior": {"Animation": {
                    "Move": {"Enabled": true, "Direction": "Bottom", "Duration": 0.3, "StartDelay": 0.2},
                    "Fade": {"Enabled": true, "From": -4, "Duration": 0.2, "StartDelay": 0.1}}},
                "HideBehavior": {"Animation": {"Scale": {"Enabled": true, "To": [0, 0, 5]}}},
                "LoopBehavior": {"Animation": {"Rotate": {"Enabled": true, "By": [0, 0, 10], "RotateMode": "Fast"}}}}}})");
        element = game.Find<UIAnimationComponent>("Box");
        rect = element->GetRectTransform();
    }

    Ref<UIAnimationComponent> element;
    Ref<RectTransform> rect;
};

TEST_F(AnimationTest, DirectionsLieJustOutsideTheRootCanvas) {
    using enum Animation::Direction;
    // The box has to clear the edge by half its size: 540 + 100 = 640 sideways and 960 + 50 = 1010
    // up or down. Plain sides such as Left keep the other coordinate of the start (1, 2, 3), the
    // named middles set it to 0, and z is kept.
    const std::pair<Animation::Direction, Vec3> cases[] = {
        {Left, {-640, 2, 3}},       {Bottom, {1, -1010, 3}},       {TopLeft, {-640, 1010, 3}},
        {MiddleRight, {640, 0, 3}}, {BottomCenter, {0, -1010, 3}}, {CustomPosition, {7, 8, 9}}};
    UIAnimation animation(AnimationType::Hide);
    animation.Move.Enabled = true;
    animation.Move.CustomPosition = {7, 8, 9};
    for (const auto& [direction, expected] : cases) {
        animation.Move.Direction = direction;
        EXPECT_LT(glm::distance(UIAnimator::GetAnimationMoveTo(*rect, animation, {1, 2, 3}), expected), 0.01f)
            << EnumName(direction);
    }
    // A hide starts from where the element is, so the direction has no say in its start.
    EXPECT_EQ(UIAnimator::GetAnimationMoveFrom(*rect, animation, {1, 2, 3}), Vec3(1, 2, 3));

    // Off a corner the pivot is nearer one edge, and each side leaves it far enough for the other.
    rect->SetPivot({0, 1});
    // The pivot is now the upper left corner. Going left, the whole width must pass the edge, -540
    // - 200 = -740, while going right the pivot itself stops at 540. Likewise the top needs 960 +
    // 100 = 1060 and the bottom just -960.
    const std::pair<Animation::Direction, Vec3> corner[] = {
        {Left, {-740, 2, 3}}, {Right, {540, 2, 3}}, {Top, {1, 1060, 3}}, {BottomLeft, {-740, -960, 3}}};
    for (const auto& [direction, expected] : corner) {
        animation.Move.Direction = direction;
        EXPECT_LT(glm::distance(UIAnimator::GetAnimationMoveTo(*rect, animation, {1, 2, 3}), expected), 0.01f)
            << EnumName(direction);
    }
}

TEST_F(AnimationTest, OnlyEnabledPartsCountTowardsItsTimes) {
    using enum AnimationType;
    const auto loop = LoopType::Yoyo;
    const TweenMove move(Show, false, Vec3(0), Vec3(0), Vec3(0), false, 5, 1, -1, loop,
                         Animation::Direction::Bottom, Vec3(0), Ease::Linear, 0, 0.4f, 1);
    const TweenRotate rotate(Show, false, Vec3(0), Vec3(0), Vec3(0), false, 10, 1, -1, loop, RotateMode::Fast,
                             Ease::Linear, 0, 5);
    const TweenScale scale(Show, true, Vec3(0.7f), Vec3(1), Vec3(0), false, 5, 1, -1, loop, Ease::OutBack, 2,
                           0.2f, 0.3f);
    const TweenFade fade(Show, false, 0, 1, 0.5f, false, -1, loop, Ease::Linear, 0.1f, 1);
    UIAnimation animation(Show, move, rotate, scale, fade);
    // Scale alone is enabled, so the total is its delay of 0.2 plus its duration of 0.3. The 5 s
    // of the disabled rotation don't count.
    EXPECT_FLOAT_EQ(animation.TotalDuration(), 0.5f);
    EXPECT_FLOAT_EQ(animation.StartDelay(), 0.2f);

    animation.Move.Enabled = animation.Fade.Enabled = true;
    // The total is the latest end, the move's 0.4 + 1 = 1.4 against 1.1 for the fade. The start
    // delay is the earliest one, the fade's 0.1.
    EXPECT_FLOAT_EQ(animation.TotalDuration(), 1.4f);
    EXPECT_FLOAT_EQ(animation.StartDelay(), 0.1f);
    EXPECT_EQ(animation.Move.Direction, Animation::Direction::Bottom);
    EXPECT_EQ(animation.Scale.OverShot, 2);

    animation.Reset(Show);
    EXPECT_EQ(animation.TotalDuration(), 0);
    EXPECT_EQ(animation.StartDelay(), 0);
}

TEST_F(AnimationTest, AnElementShowsOnlyOnceHiddenAndTakesTouchesOnlyOnceShown) {
    element->ShowBehavior.OnStart.Event.Add(&listener, Note("start"));
    element->ShowBehavior.OnFinished.Event.Add(&listener, Note("finish"));
    element->HideBehavior.OnStart.Event.Add(&listener, Note("hide"));
    element->Show();
    game.Run(1);
    element->Hide(true);
    // Showing an element that is already visible raises nothing, and neither does an instant hide
    // raise its start event.
    EXPECT_THAT(notes, ElementsAre());
    // The hide scales x and y to 0 but leaves z at 1, whatever the 5 in its data.
    EXPECT_EQ(rect->LocalScale(), Vec3(0, 0, 1));

    element->Show();
    game.Step(2);
    // The element waits out its start delay already below the canvas and transparent, so it
    // doesn't flash up in its place. The alpha of -4 is held at 0.
    EXPECT_NEAR(rect->AnchoredPosition().y, -1010, 0.01f);
    EXPECT_EQ(rect->GetComponent<CanvasGroup>()->Alpha(), 0);
    game.Run(0.4f);
    // Touches stay off until the move ends at 0.5 s, and the two runs fall on either side of that.
    EXPECT_FALSE(rect->GetComponent<CanvasRaycaster>()->IsEnabled());
    game.Run(0.15f);
    EXPECT_TRUE(rect->GetComponent<CanvasRaycaster>()->IsEnabled());
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0));
    // The show has no scale part of its own, yet it must undo the zero scale that the hide left.
    EXPECT_EQ(rect->LocalScale(), Vec3(1));
    EXPECT_THAT(notes, ElementsAre("start", "finish"));
}

TEST_F(AnimationTest, ALoopLeadsInSwingsAndOutlivesOtherStops) {
    element->StartLoopAnimation();
    element->StartLoopAnimation();
    game.Run(0.5f);
    // The loop first leads in to -10 degrees, which reads as 350, and then swings from there to
    // +10.
    EXPECT_NEAR(rect->LocalEulerAngles().z, 350, 0.5f);
    UIAnimator::StopAnimations(rect, AnimationType::Show);
    game.Run(1);
    EXPECT_NEAR(rect->LocalEulerAngles().z, 10, 1);
    // One live tween shows both that the second start added none and that stopping the show
    // animations left the loop alone.
    EXPECT_EQ(Tweens::LiveCount(), 1u);
    element->StopLoopAnimation();
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(AnimationTest, AStateEndsAtItsOffsetAndAPunchBackAtTheStart) {
    UIAnimation state(AnimationType::State);
    state.Move.Enabled = state.Scale.Enabled = true;
    state.Move.By = {5, 6, 0};
    UIAnimator::MoveState(*rect, state, {10, 10, 0}, Note("start"), Note("end"));
    // The scale part is enabled, so it is the animation's type, State, that keeps this punch from
    // starting and its note from being written.
    UIAnimator::ScalePunch(*rect, state, Vec3(3), Note("wrong type"));
    UIAnimation punch(AnimationType::Punch);
    punch.Scale.Enabled = true;
    UIAnimator::ScalePunch(*rect, punch, Vec3(2), {}, Note("settled"));
    game.Run(1.1f);
    // A state ends at the start plus its offset, (10, 10) + (5, 6), whereas a punch returns to the
    // scale of 2 it was given.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(15, 16));
    EXPECT_EQ(rect->LocalScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("start", "settled", "end"));
}

TEST_F(AnimationTest, RectanglesArePlacedByCornerAndStretched) {
    using namespace RectTransformExtensions;
    rect->SetPivot({0, 1});
    SetRightBottomPosition(*rect, {0, 0});
    // With the pivot at the upper left, putting the lower right corner at the origin leaves the
    // pivot 200 to the left and 100 up.
    EXPECT_EQ(rect->LocalPosition(), Vec3(-200, 100, 0));
    rect->SetLocalScale(Vec3(2));
    FullScreen(*rect, false);
    EXPECT_EQ(rect->Size(), game.Find("Stage").GetRect().Size());
    // The false keeps the element's own scale, so only the size follows the stage.
    EXPECT_EQ(rect->LocalScale(), Vec3(2));
    // An object without a rectangle gives an empty reference instead of an error.
    EXPECT_FALSE(AsRectTransform(SceneObject::Create("Plain")));
}

}  // namespace
