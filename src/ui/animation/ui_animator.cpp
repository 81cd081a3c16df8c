/*
 * Turns animation settings into tweens of position, rotation, scale and opacity. The public
 * functions pick a part and supply lambdas that make its tween; Transit, Punch, State and Loop
 * decide whether it plays and add the delay and the callbacks. The delayed tweens and the swings
 * of a loop carry an id made of target, type and action, by which StopAnimations and
 * ResetAnimations find them again. Starting an animation does not stop an earlier one here, so a
 * caller that restarts one stops the old one first. For shows and hides, the GetAnimation
 * functions work out the two ends that Move, Rotate, Scale and Fade take.
 */
#include "ui/animation/ui_animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/alignment.h"
#include "engine/canvas/canvas.h"

namespace UIAnimator {
namespace {

using Animation::Direction;
using Action = AnimationAction;

constexpr float kPunchReturnSeconds = 0.05f;
// Loop squares the count, and 10'000 squared is 100'000'000, which still fits a 32-bit int;
// 100'000 squared would not.
constexpr int kMaxLoops = 10'000;

enum class End { From, To };

// Adds the group when it is missing, so callers can use the result without a null check.
Ref<CanvasGroup> GroupOf(const RectTransform& target) {
    return target.GetObject().GetOrAddComponent<CanvasGroup>();
}

/// Along one axis: `ahead` for a share of 1, `behind` for 0, and the middle for a half.
float Toward(float share, float ahead, float behind) {
    return share > 0.5f ? ahead : share < 0.5f ? behind : 0;
}

// Depth is pinned to 1, so that a scale acts only in the plane of the canvas: (0.5, 0.5, 0)
// becomes (0.5, 0.5, 1).
Vec3 Flat(Vec3 scale) {
    return {scale.x, scale.y, 1};
}

/// A show comes from `away` and a hide goes to `away`; the other end is the resting value unless custom.
template <class Part, class Value>
Value EndOf(End end, const UIAnimation& animation, const Part& part, Value rest, Value neutral, Value away) {
    // A disabled animation has both ends at rest, so playing it moves nothing away. Punches,
    // states and loops have no such ends and get `neutral`.
    if (!animation.Enabled()) return rest;
    const bool isShow = animation.AnimationType == AnimationType::Show;
    if (!isShow && animation.AnimationType != AnimationType::Hide) return neutral;
    if (part.UseCustomFromAndTo) return end == End::From ? part.From : part.To;
    // True for the start of a show and the end of a hide. The start of a hide compares false with
    // true, so it gets `rest`.
    return isShow == (end == End::From) ? away : rest;
}

template <class Part>
bool Plays(const UIAnimation& animation, const Part& part, AnimationType type) {
    return part.Enabled && animation.AnimationType == type;
}

// The part's own fields choose the branch at compile time: a part type with an OverShot passes it
// along, and one without it still compiles.
template <class Part>
Tween WithEaseOf(const Part& part, Tween tween) {
    if constexpr (requires { part.OverShot; }) return tween.WithEase(part.Ease, part.OverShot);
    return tween.WithEase(part.Ease);
}

/// In a sequence, so that `onStart` does not wait for the tween's delay.
Tween Run(RectTransform& target, const UIAnimation& animation, Action action, Tween tween, Callback onStart,
          Callback onComplete) {
    // The id sits on the sequence and not on the tween inside, so stopping or rewinding by id
    // takes in the delay and the movement together.
    return Tweens::Sequence(target)
        .Append(tween)
        .WithId(GetTweenId(target, animation.AnimationType, action))
        .InRealTime()
        .WhenStarted(std::move(onStart))
        .WhenComplete(std::move(onComplete));
}

/// `set` puts a value in place and `tweenTo` makes the tween towards one.
template <class Part, class Value>
void Transit(RectTransform& target, const UIAnimation& animation, Action action, const Part& part, Value from,
             Value to, bool instant, const Callback& onStart, const Callback& onComplete, auto set,
             auto tweenTo) {
    // An instant change ignores Enabled and makes no tween. Without `instant`, a disabled part
    // does nothing at all: neither callback runs, so a caller must not wait for `onComplete` from
    // it.
    if (instant) {
        set(to);
        if (onStart) onStart();
        if (onComplete) onComplete();
    } else if (part.Enabled) {
        set(from);
        // `from` was set just before this, ahead of the delay, so the element waits at its
        // starting value instead of jumping there when the delay ends.
        Run(target, animation, action, WithEaseOf(part, tweenTo(to)).After(part.StartDelay), onStart,
            onComplete);
    }
}

template <class Part>
void Punch(RectTransform& target, const UIAnimation& animation, Action action, const Part& part,
           const Callback& onStart, const Callback& onComplete, auto punch, auto settle) {
    if (!Plays(animation, part, AnimationType::Punch)) return;
    // The punch ends near the value it began with, which need not be the resting one, so a second
    // short tween goes to `startValue` and carries `onComplete`. The lambda copies `settle` and
    // `onComplete`, because it runs after this function has returned.
    Run(target, animation, action, punch().After(part.StartDelay), onStart,
        [=] { settle().WhenComplete(onComplete); });
}

template <class Part>
void State(RectTransform& target, const UIAnimation& animation, Action action, const Part& part,
           const Callback& onStart, const Callback& onComplete, auto tween) {
    if (!Plays(animation, part, AnimationType::State)) return;
    // No starting value is set, unlike in Transit: the tween begins wherever the target is now.
    Run(target, animation, action, WithEaseOf(part, tween()).After(part.StartDelay), onStart, onComplete);
}

template <class Part, class Value>
void Loop(RectTransform& target, const UIAnimation& animation, Action action, const Part& part, Value from,
          Value to, const Callback& onStart, const Callback& onComplete, auto tweenTo) {
    if (!Plays(animation, part, AnimationType::Loop)) return;
    // Takes half the duration because, from rest, it covers half the width of a swing. With a
    // Duration of 2, a start of 0 and a By of 50, it goes from 0 to -50 in 1 second, and each pass
    // then covers -50 to 50 in 2.
    const Tween leadIn =
        Run(target, animation, action, tweenTo(from, part.Duration / 2).After(part.StartDelay), onStart, {});

    // The count applies twice: to the passes of a round, and to the rounds.
    const int count = std::min(part.NumberOfLoops, kMaxLoops);
    // A NumberOfLoops of 3 gives 9 passes, and any negative number loops forever. The test for a
    // negative count must come first, since squaring would turn -1 into a single pass.
    const Tween swing = WithEaseOf(part, tweenTo(to, part.Duration))
                            .Looping(count < 0 ? kLoopForever : count * count, part.LoopType);
    // The swing does not go through Run, so it needs the id and the real-time setting here. It
    // shares the lead-in's id, so a stop during the lead-in also reaches the swing that is still
    // paused.
    swing.WithId(GetTweenId(target, AnimationType::Loop, action))
        .InRealTime()
        .Paused()
        .WhenComplete(onComplete)
        .WhenKilled(onComplete);
    // Replaces the empty completion callback given to Run. The handle is captured by value, as the
    // local one is gone by then.
    leadIn.WhenComplete([swing] { swing.Play(); });
}

/// A fade whose target is the rectangle, like that of the other parts.
Tween FadeTo(RectTransform& target, float alpha, float duration) {
    // The group is fetched, or added, once when the tween is made; both lambdas keep their own
    // reference to it.
    const Ref<CanvasGroup> group = GroupOf(target);
    return Tweens::Property(
        target, [group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha,
        duration);
}

void ForEachId(Ref<RectTransform> target, AnimationType type, auto visit) {
    for (const Action action : {Action::Move, Action::Rotate, Action::Scale, Action::Fade}) {
        // A null target gets no visit. The test is repeated for each action, since completing a
        // tween can run callbacks between two visits.
        if (target) visit(GetTweenId(*target, type, action));
    }
}

}  // namespace

std::string GetTweenId(const RectTransform& target, AnimationType animationType,
                       AnimationAction animationAction) {
    // Starting, stopping and rewinding all build their ids here, so they agree on the format. As
    // the type is part of it, stopping "12-Loop-Fade" leaves "12-Show-Fade" running.
    return fmt::format("{}-{}-{}", target.GetHandle().slot, EnumName(animationType),
                       EnumName(animationAction));
}

void StopAnimations(Ref<RectTransform> target, AnimationType animationType, bool complete) {
    ForEachId(target, animationType, [&](const std::string& id) {
        // A kill leaves the value where it stands at that moment, while completing moves it to the
        // end of the tween.
        complete ? Tweens::Complete(target, id) : Tweens::Kill(target, id);
    });
}

// Rewound tweens stay alive and paused. Removing them takes StopAnimations as well.
void ResetAnimations(Ref<RectTransform> target, AnimationType animationType, bool includeDelay) {
    ForEachId(target, animationType,
              [&](const std::string& id) { Tweens::Rewind(target, id, includeDelay); });
}

void ResetCanvasGroup(Ref<RectTransform> target, bool interactable, bool blocksRaycasts) {
    // Only looks the group up, unlike GroupOf: a target without one has nothing to reset and is
    // not given one.
    const Ref<CanvasGroup> group = target ? target->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

Vec3 GetAnimationMoveFrom(const RectTransform& target, const UIAnimation& animation, Vec3 startValue) {
    // The position outside is worked out in any case, but EndOf uses it here only for a show
    // without custom ends. A hide starts from `startValue`.
    return EndOf(End::From, animation, animation.Move, startValue, Vec3(0),
                 GetToPositionByDirection(target, animation, startValue));
}

Vec3 GetAnimationMoveTo(const RectTransform& target, const UIAnimation& animation, Vec3 startValue) {
    return EndOf(End::To, animation, animation.Move, startValue, Vec3(0),
                 GetToPositionByDirection(target, animation, startValue));
}

Vec3 GetAnimationRotateFrom(const UIAnimation& animation, Vec3 startValue) {
    // From is passed as `away` too, so a show starts there with or without custom ends. The custom
    // flag matters only for a hide, which otherwise starts at `startValue`.
    return EndOf(End::From, animation, animation.Rotate, startValue, Vec3(0), animation.Rotate.From);
}

Vec3 GetAnimationRotateTo(const UIAnimation& animation, Vec3 startValue) {
    // The mirror of the case above: a hide goes to To either way, and a show arrives at
    // `startValue` unless its ends are custom.
    return EndOf(End::To, animation, animation.Rotate, startValue, Vec3(0), animation.Rotate.To);
}

Vec3 GetAnimationScaleFrom(const UIAnimation& animation, Vec3 startValue) {
    // The neutral scale is 1 and not 0, which would make the element vanish.
    return EndOf(End::From, animation, animation.Scale, startValue, Vec3(1), animation.Scale.From);
}

Vec3 GetAnimationScaleTo(const UIAnimation& animation, Vec3 startValue) {
    return EndOf(End::To, animation, animation.Scale, startValue, Vec3(1), animation.Scale.To);
}

float GetAnimationFadeFrom(const UIAnimation& animation, float startValue) {
    // With a From of 0 and a `startValue` of 0.8, a show runs from 0 to 0.8. Types other than show
    // and hide get 1, fully opaque.
    return EndOf(End::From, animation, animation.Fade, startValue, 1.f, animation.Fade.From);
}

float GetAnimationFadeTo(const UIAnimation& animation, float startValue) {
    return EndOf(End::To, animation, animation.Fade, startValue, 1.f, animation.Fade.To);
}

Vec3 GetToPositionByDirection(const RectTransform& target, const UIAnimation& animation, Vec3 startValue) {
    const Ref<Canvas> canvas = target.GetComponent<Canvas>();
    if (!canvas) return Vec3(0);
    // How far the pivot must go from the middle for the far edge to leave the root canvas on each side.
    const Vec2 half = canvas->Root().GetRect().Size() / 2.f;
    // The pivot decides how the target's size is split between the sides. On a canvas 1920 wide, a
    // target 200 wide with its pivot at 0.5 goes to 1060 or -1060; with its pivot at 0 it goes to
    // 960 or -1160.
    const Vec2 ahead = half + target.Size() * target.Pivot();
    const Vec2 behind = -half - target.Size() * (1.f - target.Pivot());
    const Direction direction = animation.Move.Direction;
    // The four plain sides change one axis and keep the other from `startValue`, so the element
    // slides straight. A custom position is taken as it is, with no regard to the canvas.
    switch (direction) {
        case Direction::Left: return {behind.x, startValue.y, startValue.z};
        case Direction::Right: return {ahead.x, startValue.y, startValue.z};
        case Direction::Top: return {startValue.x, ahead.y, startValue.z};
        case Direction::Bottom: return {startValue.x, behind.y, startValue.z};
        case Direction::CustomPosition: return animation.Move.CustomPosition;
        default: break;
    }
    // Guards the cast below, which is right only while TopLeft to BottomRight stay consecutive and
    // in the order of Alignment. Adding or moving a value in either enum breaks the match.
    if (direction < Direction::TopLeft || direction > Direction::BottomRight) return Vec3(0);
    // The nine that remain come in the order of the alignments.
    const auto place =
        static_cast<Alignment>(static_cast<int>(direction) - static_cast<int>(Direction::TopLeft));
    const Vec2 share = ShareOf(place);
    // A share of (0.5, 1) gives {0, ahead.y}: centred across and just beyond the top. Depth stays
    // that of `startValue`.
    return {Toward(share.x, ahead.x, behind.x), Toward(share.y, ahead.y, behind.y), startValue.z};
}

Direction ReverseDirection(Direction direction) {
    using enum Direction;
    constexpr std::pair<Direction, Direction> kOpposites[] = {{Left, Right},
                                                              {Top, Bottom},
                                                              {TopLeft, BottomRight},
                                                              {TopCenter, BottomCenter},
                                                              {TopRight, BottomLeft},
                                                              {MiddleLeft, MiddleRight},
                                                              {MiddleCenter, MiddleCenter},
                                                              {CustomPosition, CustomPosition}};
    // Pairs are searched both ways, so each is listed once. MiddleCenter and CustomPosition are
    // their own opposites, and a direction outside the table gives Left.
    for (const auto& [one, other] : kOpposites) {
        if (direction == one) return other;
        if (direction == other) return one;
    }
    return Left;
}

void Move(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Vec3 endValue,
          bool instantAction, Callback onStart, Callback onComplete) {
    const TweenMove& part = animation.Move;
    // Transit calls both lambdas before it returns, even when the part has a delay, so capturing
    // by reference is enough. The same holds for Rotate, Scale and Fade.
    Transit(
        target, animation, Action::Move, part, startValue, endValue, instantAction, onStart, onComplete,
        [&](Vec3 value) { target.SetAnchoredPosition3D(value); },
        [&](Vec3 to) { return Tweens::AnchoredPosition3D(target, to, part.Duration); });
}

void Rotate(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Vec3 endValue,
            bool instantAction, Callback onStart, Callback onComplete) {
    const TweenRotate& part = animation.Rotate;
    Transit(
        target, animation, Action::Rotate, part, startValue, endValue, instantAction, onStart, onComplete,
        [&](Vec3 value) { target.SetLocalEulerAngles(value); },
        [&](Vec3 to) { return Tweens::LocalRotation(target, to, part.Duration, part.RotateMode); });
}

void Scale(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Vec3 endValue,
           bool instantAction, Callback onStart, Callback onComplete) {
    const TweenScale& part = animation.Scale;
    // Both ends are flattened, so an instant scale sets the depth to 1 as well.
    Transit(
        target, animation, Action::Scale, part, Flat(startValue), Flat(endValue), instantAction, onStart,
        onComplete, [&](Vec3 value) { target.SetLocalScale(value); },
        [&](Vec3 to) { return Tweens::Scale(target, to, part.Duration); });
}

void Fade(RectTransform& target, const UIAnimation& animation, float startValue, float endValue,
          bool instantAction, Callback onStart, Callback onComplete) {
    const TweenFade& part = animation.Fade;
    // Clamping keeps opacity within 0 and 1, so an end of 1.4 becomes 1. A disabled fade that is
    // not instant calls neither lambda and therefore adds no group.
    Transit(
        target, animation, Action::Fade, part, Clamp01(startValue), Clamp01(endValue), instantAction, onStart,
        onComplete, [&](float value) { GroupOf(target)->SetAlpha(value); },
        [&](float to) { return FadeTo(target, to, part.Duration); });
}

void MovePunch(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
               Callback onComplete) {
    const TweenMove& part = animation.Move;
    // The first lambda runs at once and may capture everything by reference. The second runs when
    // the punch is over, so it needs its own copy of `startValue`; `target` must still exist then.
    Punch(
        target, animation, Action::Move, part, onStart, onComplete,
        [&] {
            return Tweens::PunchAnchoredPosition(target, part.By, part.Duration, part.Vibrato,
                                                 part.Elasticity);
        },
        [&target, startValue] { return Tweens::AnchoredPosition(target, startValue, kPunchReturnSeconds); });
}

void RotatePunch(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
                 Callback onComplete) {
    const TweenRotate& part = animation.Rotate;
    Punch(
        target, animation, Action::Rotate, part, onStart, onComplete,
        [&] { return Tweens::PunchRotation(target, part.By, part.Duration, part.Vibrato, part.Elasticity); },
        [&target, startValue] { return Tweens::LocalRotation(target, startValue, kPunchReturnSeconds); });
}

void ScalePunch(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
                Callback onComplete) {
    const TweenScale& part = animation.Scale;
    // With no punch in depth, a By of (0.2, 0.2, 0.5) swings only the width and height.
    const Vec3 by{part.By.x, part.By.y, 0};
    Punch(
        target, animation, Action::Scale, part, onStart, onComplete,
        [&] { return Tweens::PunchScale(target, by, part.Duration, part.Vibrato, part.Elasticity); },
        [&target, startValue] { return Tweens::Scale(target, startValue, kPunchReturnSeconds); });
}

void MoveState(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
               Callback onComplete) {
    const TweenMove& part = animation.Move;
    // The goal is counted from `startValue` and not from the present position, so repeating the
    // state does not add up: from 100 with a By of 20 it is 120 each time.
    State(target, animation, Action::Move, part, onStart, onComplete,
          [&] { return Tweens::AnchoredPosition(target, startValue + part.By, part.Duration); });
}

void RotateState(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
                 Callback onComplete) {
    const TweenRotate& part = animation.Rotate;
    State(target, animation, Action::Rotate, part, onStart, onComplete, [&] {
        return Tweens::LocalRotation(target, startValue + part.By, part.Duration, part.RotateMode);
    });
}

void ScaleState(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
                Callback onComplete) {
    const TweenScale& part = animation.Scale;
    // Depth keeps the value in `startValue`: (1, 1, 1) with a By of 0.1 on each axis goes to (1.1,
    // 1.1, 1).
    State(target, animation, Action::Scale, part, onStart, onComplete,
          [&] { return Tweens::Scale(target, startValue + Vec3(part.By.x, part.By.y, 0), part.Duration); });
}

void FadeState(RectTransform& target, const UIAnimation& animation, float startValue, Callback onStart,
               Callback onComplete) {
    const TweenFade& part = animation.Fade;
    // The sum is clamped, not By itself: 0.8 plus 0.5 stops at 1, and 0.3 minus 0.5 at 0.
    State(target, animation, Action::Fade, part, onStart, onComplete,
          [&] { return FadeTo(target, Clamp01(startValue + part.By), part.Duration); });
}

void MoveLoop(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
              Callback onComplete) {
    const TweenMove& part = animation.Move;
    // By is the reach to each side, so the full swing is twice as wide: a start of 100 and a By of
    // 30 lead in to 70 and then swing between 70 and 130.
    Loop(target, animation, Action::Move, part, startValue - part.By, startValue + part.By, onStart,
         onComplete, [&](Vec3 to, float duration) { return Tweens::AnchoredPosition(target, to, duration); });
}

void RotateLoop(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart,
                Callback onComplete) {
    const TweenRotate& part = animation.Rotate;
    Loop(target, animation, Action::Rotate, part, startValue - part.By, startValue + part.By, onStart,
         onComplete, [&](Vec3 to, float duration) {
             return Tweens::LocalRotation(target, to, duration, part.RotateMode);
         });
}

// From and To are absolute scales here and By is not used, which is why no start value is needed.
void ScaleLoop(RectTransform& target, const UIAnimation& animation, Callback onStart, Callback onComplete) {
    const TweenScale& part = animation.Scale;
    Loop(target, animation, Action::Scale, part, part.From, Flat(part.To), onStart, onComplete,
         [&](Vec3 to, float duration) { return Tweens::Scale(target, to, duration); });
}

void FadeLoop(RectTransform& target, UIAnimation& animation, Callback onStart, Callback onComplete) {
    TweenFade& part = animation.Fade;
    // Checked before Loop does so again, because the lines below write the clamped ends back into
    // the caller's settings. A fade that does not play keeps its settings unchanged.
    if (!Plays(animation, part, AnimationType::Loop)) return;
    part.From = Clamp01(part.From);
    part.To = Clamp01(part.To);
    Loop(target, animation, Action::Fade, part, part.From, part.To, onStart, onComplete,
         [&](float to, float duration) { return FadeTo(target, to, duration); });
}

}  // namespace UIAnimator
