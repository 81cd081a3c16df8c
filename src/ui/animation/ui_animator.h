// Plays `UIAnimation` settings on a rectangle, in real time. A fade adds the canvas group it needs.
#pragma once

#include "engine/core/rect_transform.h"
#include "ui/animation/ui_animation.h"

namespace UIAnimator {

using Callback = Tween::Callback;

/// "12-Show-Move"
std::string GetTweenId(const RectTransform& target, AnimationType animationType,
                       AnimationAction animationAction);
/// Ends the target's tweens of that type only; `complete` takes them to their end first.
void StopAnimations(Ref<RectTransform> target, AnimationType animationType, bool complete = true);
void ResetAnimations(Ref<RectTransform> target, AnimationType animationType, bool includeDelay = true);
void ResetCanvasGroup(Ref<RectTransform> target, bool interactable = true, bool blocksRaycasts = true);

// The ends of a show, which arrives at `startValue`, and of a hide, which leaves from it.
Vec3 GetAnimationMoveFrom(const RectTransform& target, const UIAnimation& animation, Vec3 startValue);
Vec3 GetAnimationMoveTo(const RectTransform& target, const UIAnimation& animation, Vec3 startValue);
Vec3 GetAnimationRotateFrom(const UIAnimation& animation, Vec3 startValue);
Vec3 GetAnimationRotateTo(const UIAnimation& animation, Vec3 startValue);
Vec3 GetAnimationScaleFrom(const UIAnimation& animation, Vec3 startValue);
Vec3 GetAnimationScaleTo(const UIAnimation& animation, Vec3 startValue);
float GetAnimationFadeFrom(const UIAnimation& animation, float startValue);
float GetAnimationFadeTo(const UIAnimation& animation, float startValue);

/// Just outside the root canvas; zero for a target without a canvas of its own.
Vec3 GetToPositionByDirection(const RectTransform& target, const UIAnimation& animation, Vec3 startValue);
Animation::Direction ReverseDirection(Animation::Direction direction);

// Shows and hides. `instantAction` sets the end value and calls back at once, also for a disabled part.
void Move(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Vec3 endValue,
          bool instantAction = false, Callback onStart = {}, Callback onComplete = {});
void Rotate(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Vec3 endValue,
            bool instantAction = false, Callback onStart = {}, Callback onComplete = {});
void Scale(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Vec3 endValue,
           bool instantAction = false, Callback onStart = {}, Callback onComplete = {});
void Fade(RectTransform& target, const UIAnimation& animation, float startValue, float endValue,
          bool instantAction = false, Callback onStart = {}, Callback onComplete = {});

// The rest act only on an enabled part of an animation of their own type.

// A punch swings about the present value and then settles on `startValue`.
void MovePunch(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
               Callback onComplete = {});
void RotatePunch(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
                 Callback onComplete = {});
void ScalePunch(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
                Callback onComplete = {});

// A state goes to `startValue` plus the part's `By`.
void MoveState(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
               Callback onComplete = {});
void RotateState(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
                 Callback onComplete = {});
void ScaleState(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
                Callback onComplete = {});
void FadeState(RectTransform& target, const UIAnimation& animation, float startValue, Callback onStart = {},
               Callback onComplete = {});

// A loop leads in to one end for half a pass and then swings. `onComplete` also hears of a stop.
void MoveLoop(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
              Callback onComplete = {});
void RotateLoop(RectTransform& target, const UIAnimation& animation, Vec3 startValue, Callback onStart = {},
                Callback onComplete = {});
void ScaleLoop(RectTransform& target, const UIAnimation& animation, Callback onStart = {},
               Callback onComplete = {});
void FadeLoop(RectTransform& target, UIAnimation& animation, Callback onStart = {}, Callback onComplete = {});

}  // namespace UIAnimator
