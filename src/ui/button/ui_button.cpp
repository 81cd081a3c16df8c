/*
 * Turns pointer events into clicks, double clicks, long clicks and hover reactions. An event
 * enters through `TriggerButtonBehavior`, which drops it while the button is unusable or the
 * behaviour rests, and ends in `Execute`, which plays the animation and then runs the action and
 * the events. Long presses, rests and timed disabling are routines that wait in real time.
 * `_executedLongClick` carries a long click over to the click event that follows it, and
 * `_firstClickTime` links a click to the one before.
 */
#include "ui/button/ui_button.h"

#include "engine/canvas/button.h"
#include "engine/core/time.h"
#include "engine/task/waits.h"
#include "ui/animation/ui_animator.h"

namespace {

Routine CallBackAround(UIButton& /*owner*/, float start, float end, Tween::Callback onStart,
                       Tween::Callback onComplete) {
    co_await WaitRealSeconds(start);
    if (onStart) onStart();
    co_await WaitRealSeconds(end - start);
    if (onComplete) onComplete();
}

}  // namespace

void UIButtonBehavior::Describe(Fields<UIButtonBehavior>& fields) {
    fields.Optional("Enabled", &UIButtonBehavior::Enabled);
    fields.Optional("ButtonAnimationType", &UIButtonBehavior::ButtonAnimationType);
    fields.Optional("DisableInterval", &UIButtonBehavior::DisableInterval);
    fields.Optional("OnTrigger", &UIButtonBehavior::OnTrigger);
    fields.Optional("PunchAnimation", &UIButtonBehavior::PunchAnimation);
    fields.Optional("StateAnimation", &UIButtonBehavior::StateAnimation);
}

void UIButtonBehavior::PlayAnimation(UIButton& button, bool withSound, Tween::Callback onStartCallback,
                                     Tween::Callback onCompleteCallback) const {
    using namespace UIAnimator;
    // The leading `::` is needed because the member of the same name hides the enum.
    const bool isPunch = ButtonAnimationType == ::ButtonAnimationType::Punch;
    const UIAnimation& animation = isPunch ? PunchAnimation : StateAnimation;
    RectTransform& rect = *button.GetRectTransform();
    StopAnimations(rect, animation.AnimationType);
    if (isPunch) {
        // The punch that was just stopped may have left the rectangle off its resting place, and a
        // new one starting from there could make it drift. A state animation is not reset, so it
        // carries on from the present look.
        if (animation.Move.Enabled) button.ResetPosition();
        if (animation.Rotate.Enabled) button.ResetRotation();
        if (animation.Scale.Enabled) button.ResetScale();
        MovePunch(rect, animation, button.StartPosition);
        RotatePunch(rect, animation, button.StartRotation);
        ScalePunch(rect, animation, button.StartScale);
    } else {
        MoveState(rect, animation, button.StartPosition);
        RotateState(rect, animation, button.StartRotation);
        ScaleState(rect, animation, button.StartScale);
        FadeState(rect, animation, button.StartAlpha);
    }
    if (animation.Enabled() && (onStartCallback || onCompleteCallback))
        CallBackAround(button, animation.StartDelay(), animation.TotalDuration(), onStartCallback,
                       onCompleteCallback);
    if (withSound) OnTrigger.PlaySound();
}

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Base<UIBaseComponent>();
    fields.Optional("AllowMultipleClicks", &UIButton::AllowMultipleClicks);
    fields.Optional("DisableButtonBetweenClicksInterval", &UIButton::DisableButtonBetweenClicksInterval);
    fields.Optional("LongClickRegisterInterval", &UIButton::LongClickRegisterInterval);
    fields.Optional("DoubleClickRegisterInterval", &UIButton::DoubleClickRegisterInterval);
    fields.Optional("OnPointerEnter", &UIButton::OnPointerEnter);
    fields.Optional("OnPointerExit", &UIButton::OnPointerExit);
    fields.Optional("OnPointerDown", &UIButton::OnPointerDown);
    fields.Optional("OnPointerUp", &UIButton::OnPointerUp);
    fields.Optional("OnClick", &UIButton::OnClick);
    fields.Optional("OnDoubleClick", &UIButton::OnDoubleClick);
    fields.Optional("OnLongClick", &UIButton::OnLongClick);
}

void UIButton::OnCreate() {
    UIBaseComponent::OnCreate();
    Init();
}

void UIButton::OnDisable() {
    UIAnimator::StopAnimations(GetRectTransform(), AnimationType::Punch);
    UIAnimator::StopAnimations(GetRectTransform(), AnimationType::State);
    // A rest that ends with the object would never set `Ready` again, and the behaviour would stay
    // deaf after the object is switched back on.
    for (UIButtonBehavior* behavior : Behaviors()) behavior->Ready = true;
    // Switching the object off may already have cancelled the routine.
    const Routine reEnable = std::exchange(_reEnable, {});
    if (reEnable.Succeeded()) return;
    // A timed disabling that has not run out can no longer end by itself, so the button is enabled
    // here.
    reEnable.Stop();
    EnableButton();
}

bool UIButton::Interactable() const {
    // Needs a `Button` on the same object, as do the two methods below.
    return GetComponent<Button>()->Interactable();
}

void UIButton::SetInteractable(bool interactable) {
    GetComponent<Button>()->SetInteractable(interactable);
}

bool UIButton::IsUsable() const {
    return GetComponent<Button>()->IsUsable();
}

void UIButton::DisableButton(float duration) {
    // A button that is already disabled is left alone. Otherwise the routine would later enable
    // one that other code had switched off on purpose. A second call during the wait therefore
    // does not lengthen it.
    if (!Interactable()) return;
    DisableButton();
    if (IsLive()) _reEnable = EnableAfter(duration);
}

Routine UIButton::EnableAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    EnableButton();
}

void UIButton::Reset() {
    AllowMultipleClicks = true;
    LongClickRegisterInterval = kLongClickSeconds;
    DoubleClickRegisterInterval = kDoubleClickSeconds;
    _firstClickTime.reset();
    ResetLongClick();
}

std::array<UIButtonBehavior*, 7> UIButton::Behaviors() {
    return {&OnClick,       &OnDoubleClick, &OnLongClick, &OnPointerEnter,
            &OnPointerExit, &OnPointerDown, &OnPointerUp};
}

bool UIButton::BehaviorEnabled(UIButtonBehaviorType behaviorType) {
    for (const UIButtonBehavior* behavior : Behaviors()) {
        if (behavior->BehaviorType() == behaviorType) return behavior->Enabled;
    }
    throw std::out_of_range("behaviorType");
}

void UIButton::TriggerButtonBehavior(const UIButtonBehavior& behavior) {
    // `Ready` is checked here and not in `Execute`, so a direct call such as `ExecutePointerEnter`
    // runs even during a rest.
    if (!IsUsable() || !behavior.Ready) return;
    switch (behavior.BehaviorType()) {
        case UIButtonBehaviorType::OnClick: return InitiateClick();
        case UIButtonBehaviorType::OnPointerEnter: return ExecutePointerEnter();
        case UIButtonBehaviorType::OnPointerExit: return ExecutePointerExit();
        case UIButtonBehaviorType::OnPointerDown: return ExecutePointerDown();
        case UIButtonBehaviorType::OnPointerUp: return ExecutePointerUp();
        // These two have no pointer event of their own: `InitiateClick` and `RunLongClick` derive
        // them from the timing of clicks and presses.
        case UIButtonBehaviorType::OnDoubleClick:
        case UIButtonBehaviorType::OnLongClick: return;
    }
}

void UIButton::Execute(const UIButtonBehavior& behavior) {
    if (!behavior.Enabled) return;
    // Not at creation, when layout has not placed the button yet.
    if (!std::exchange(_hasStartValues, true)) UpdateStartValues();
    // Checked again because the public `Execute...` methods get here without passing
    // `TriggerButtonBehavior`.
    if (!IsUsable()) return;
    behavior.PlayAnimation(*this);
    behavior.OnTrigger.InvokeAction(GetObject());
    behavior.OnTrigger.InvokeEvent();
    OnUIButtonAction.Invoke(this, behavior.BehaviorType());
}

void UIButton::ExecuteClickBehavior(const UIButtonBehavior& behavior) {
    if (behavior.Enabled) {
        Execute(behavior);
        // A click that has switched the button off would leave it disabled for good.
        if (!AllowMultipleClicks && IsLive()) DisableButton(DisableButtonBetweenClicksInterval);
    }
    if (!Interactable() && OnPointerExit.Ready) Execute(OnPointerExit);
}

void UIButton::ExecuteAndRest(UIButtonBehavior& behavior) {
    if (!behavior.Enabled) return;
    Execute(behavior);
    // With an interval of 0 the behaviour stays ready. The action may have switched the object
    // off, and a rest begun after `OnDisable` would miss its clean-up.
    if (behavior.DisableInterval > 0 && IsLive()) Rest(&behavior);
}

// Enter and exit rest separately. With the default of 0.4 s, a pointer that trembles on the edge
// sets off each of them at most once in that time.
Routine UIButton::Rest(UIButtonBehavior* behavior) {
    behavior->Ready = false;
    co_await WaitRealSeconds(behavior->DisableInterval);
    behavior->Ready = true;
}

void UIButton::ExecutePointerDown() {
    if (OnLongClick.Enabled && IsUsable()) RegisterLongClick();
    Execute(OnPointerDown);
}

void UIButton::ExecutePointerUp() {
    UnregisterLongClick();
    Execute(OnPointerUp);
}

void UIButton::InitiateClick() {
    // This click belongs to a press that has already made its long click, so it is swallowed and
    // the flag cleared for the next press.
    if (_executedLongClick) return ResetLongClick();
    const double now = Time::RealNow();
    const bool isSecond = _firstClickTime && now - *_firstClickTime < DoubleClickRegisterInterval;
    // A double click uses up both clicks. With a limit of 0.2 s, clicks at 10.00, 10.15 and 10.30
    // give one double click at 10.15, and the third starts a new pair.
    _firstClickTime = isSecond ? std::nullopt : std::optional(now);
    // Runs without waiting to see whether a second click follows, so a single click has no delay.
    ExecuteClick();
    if (isSecond && IsLive()) ExecuteDoubleClick();
}

void UIButton::RegisterLongClick() {
    // Also forgets a long click whose finger lifted elsewhere, which would swallow this press.
    ResetLongClick();
    _longClick = RunLongClick();
}

// With the default of 1 s, a release after 0.6 s stops this routine and the click counts as an
// ordinary one. A release after 1.3 s comes too late, and the flag is set.
Routine UIButton::RunLongClick() {
    co_await WaitRealSeconds(LongClickRegisterInterval);
    ExecuteLongClick();
    _executedLongClick = true;
}

void UIButton::UnregisterLongClick() {
    // After a long click the flag must outlive the release, because `InitiateClick` reads it
    // afterwards.
    if (!_executedLongClick) ResetLongClick();
}

void UIButton::ResetLongClick() {
    _executedLongClick = false;
    _longClick.Stop();
}
