/*
 * Registers an element's show, hide and loop settings and its handlers by name, and plays the show
 * and the loop. A show goes through the steps inherited from UIShowHide, while the loop goes
 * straight to UIAnimator and swings about the inherited StartPosition and StartRotation, which
 * must hold the resting values by then.
 */
#include "ui/animation/ui_animation_component.h"

#include "ui/animation/ui_animator.h"

void UIAnimationComponent::Describe(Fields<UIAnimationComponent>& fields) {
    fields.Base<UIShowHide>();
    fields.Optional("DeactiveGameObjectWhenHide", &UIAnimationComponent::DeactiveGameObjectWhenHide);
    fields.Optional("ShowBehavior", &UIAnimationComponent::ShowBehavior);
    fields.Optional("HideBehavior", &UIAnimationComponent::HideBehavior);
    fields.Optional("LoopBehavior", &UIAnimationComponent::LoopBehavior);
    fields.Handler("Show", &UIAnimationComponent::Show);
    fields.Handler("Hide", &UIAnimationComponent::Hide);
    fields.Handler("StartLoopAnimation", &UIAnimationComponent::StartLoopAnimation);
    fields.Handler("StopLoopAnimation", &UIAnimationComponent::StopLoopAnimation);
}

void UIAnimationComponent::Show() {
    if (!PrepareShow("View")) return;
    // The object is switched on before StartShow runs, and left alone when the element already
    // counts as shown.
    if (GetVisibilityState() != VisibilityState::Shown) GetObject().SetActive(true);
    StartShow();
}

void UIAnimationComponent::StartLoopAnimation() {
    UIAnimation& animation = LoopBehavior.Animation;
    if (!animation.Enabled()) return;
    RectTransform& rect = *GetRectTransform();
    // Rewinding comes before the kill, because a killed tween can no longer be put back to its
    // beginning.
    ResetLoopAnimation();
    // Rewound tweens would otherwise pile up, paused for good.
    UIAnimator::StopAnimations(rect, AnimationType::Loop, false);
    UIAnimator::MoveLoop(rect, animation, StartPosition);
    UIAnimator::RotateLoop(rect, animation, StartRotation);
    UIAnimator::ScaleLoop(rect, animation);
    UIAnimator::FadeLoop(rect, animation);
}

void UIAnimationComponent::ResetLoopAnimation() {
    UIAnimator::ResetAnimations(GetRectTransform(), AnimationType::Loop);
}

void UIAnimationComponent::StopLoopAnimation() {
    UIAnimator::StopAnimations(GetRectTransform(), AnimationType::Loop);
}
