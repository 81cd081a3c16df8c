/*
 * Drives an element through its shows and hides as two coroutines, of which only the latest
 * started is current. `Begin` cancels the token of the previous run and hands out a new one, and
 * the runs check their token after the hooks, since a hook may start or stop a run itself. `_run`
 * tells which coroutine is current and `_state` what callers see; the two differ during a show's
 * first frame and around the closing hooks.
 */
#include "ui/base/ui_show_hide.h"

#include "engine/canvas/canvas.h"
#include "platform/log.h"
#include "ui/animation/ui_animator.h"

namespace {

/// Lets the last frame of the animation be seen.
constexpr float kHideMarginSeconds = 0.05f;

void LogNoAnimation(std::string_view verb, const SceneObject& object, std::string_view kind) {
    Log::Error(
        "You are trying to {0} the ({1}) {2}, but you did not enable any {0} animations. Enable at least one "
        "{0} animation in order to fix this issue.",
        verb, object.Name(), kind);
}

}  // namespace

void UIShowHide::Describe(Fields<UIShowHide>& fields) {
    fields.Base<UIBaseComponent>();
    fields.Optional("OnShowingEvent", &UIShowHide::OnShowingEvent);
    fields.Optional("OnShownEvent", &UIShowHide::OnShownEvent);
    fields.Optional("OnHidingEvent", &UIShowHide::OnHidingEvent);
    fields.Optional("OnHiddenEvent", &UIShowHide::OnHiddenEvent);
}

void UIShowHide::StopShow() {
    if (Stop(Run::Show, AnimationType::Show, VisibilityState::Shown)) NoteShowStopped();
}

void UIShowHide::StopHide() {
    if (Stop(Run::Hide, AnimationType::Hide, VisibilityState::Hidden)) NoteHideStopped();
}

bool UIShowHide::PrepareShow(std::string_view kind) {
    // A hide cut short leaves the state `Hidden`, so `StartShow` plays the whole show and does not
    // take its short way for a shown element.
    StopHide();
    const UIAnimationBehavior& behavior = GetShowBehavior();
    if (!behavior.InstantAnimation && !behavior.Animation.Enabled()) {
        LogNoAnimation("SHOW", GetObject(), kind);
        return false;
    }
    // For its first frame a show still reads as hidden.
    return _state != VisibilityState::Showing && _run != Run::Show;
}

void UIShowHide::StartShow() {
    if (_state == VisibilityState::Shown) return Call(&UIShowHide::OnShown);
    RunShow(Begin(Run::Show));
}

void UIShowHide::StartHide(bool instantHide, std::string_view kind) {
    // Comes before the animation check, so a hide that is then refused has still ended the show.
    StopShow();
    const UIAnimationBehavior& behavior = GetHideBehavior();
    const bool instant = instantHide || behavior.InstantAnimation;
    if (!instant && !behavior.Animation.Enabled()) return LogNoAnimation("HIDE", GetObject(), kind);
    if (_state != VisibilityState::Hiding) RunHide(instant, Begin(Run::Hide));
}

void UIShowHide::SwitchCanvas(bool on) {
    if (const auto canvas = GetComponent<Canvas>()) canvas->SetEnabled(on);
}

void UIShowHide::SwitchRaycaster(bool on) {
    if (const auto raycaster = GetComponent<CanvasRaycaster>()) raycaster->SetEnabled(on);
}

void UIShowHide::FinishHiding() {
    if (DeactivatesWhenHidden()) return GetObject().SetActive(false);
    SwitchCanvas(false);
    SwitchRaycaster(false);
}

Task<> UIShowHide::RunShow(CancellationToken run) {
    co_await NextFrame(run);
    const UIAnimationBehavior& behavior = GetShowBehavior();
    const bool instant = behavior.InstantAnimation;
    BeginShowing();
    // An override of `BeginShowing` may have led to a hide, and this show must not start its
    // animations over that one's.
    run.ThrowIfCancelled();
    Animate(behavior.Animation, instant);

    _state = VisibilityState::Showing;
    Call(&UIShowHide::OnShowing);
    run.ThrowIfCancelled();
    Fire(behavior.OnStart, instant);
    if (!instant) co_await WaitRealSeconds(behavior.Animation.TotalDuration(), run);
    Fire(behavior.OnFinished, instant);
    run.ThrowIfCancelled();

    // From here `StopShow` finds nothing to stop. If `OnShown` asks for a hide, `Begin` cancels
    // this run's token, and the check after the hook keeps `Shown` from overwriting the state of
    // that hide.
    _run = Run::None;
    Call(&UIShowHide::OnShown);
    run.ThrowIfCancelled();
    _state = VisibilityState::Shown;
    FinishShowing();
}

Task<> UIShowHide::RunHide(bool instant, CancellationToken run) {
    const UIAnimationBehavior& behavior = GetHideBehavior();
    BeginHiding();
    Animate(behavior.Animation, instant);

    _state = VisibilityState::Hiding;
    Call(&UIShowHide::OnHiding);
    run.ThrowIfCancelled();
    Fire(behavior.OnStart, instant);
    // An animation of 0.3 s is given 0.35 s. An instant hide does not wait at all.
    if (!instant) co_await WaitRealSeconds(behavior.Animation.TotalDuration() + kHideMarginSeconds, run);
    Fire(behavior.OnFinished, instant);
    run.ThrowIfCancelled();

    _run = Run::None;
    // State and count are final before `OnHidden`, so the hook may show the element again.
    _state = VisibilityState::Hidden;
    ++_hideCount;
    EnterHidden();
    Call(&UIShowHide::OnHidden);
    // A show begun in `OnHidden` has cancelled this token. Finishing anyway would switch off the
    // element that is about to appear.
    if (!run.IsCancelled()) FinishHiding();
}

CancellationToken UIShowHide::Begin(Run run) {
    // The new source is in place before the old one is cancelled. With `Run::None` this only
    // cancels.
    std::exchange(_cancel, {}).Cancel();
    _run = run;
    return _cancel.Token();
}

bool UIShowHide::Stop(Run run, AnimationType tweens, VisibilityState state) {
    if (_run != run) return false;
    Begin(Run::None);
    _state = state;
    UIAnimator::StopAnimations(AnimatedPart().GetRectTransform(), tweens);
    return true;
}

void UIShowHide::Animate(const UIAnimation& animation, bool instant) {
    using namespace UIAnimator;
    UIStartValues& part = AnimatedPart();
    if (!part.GetRectTransform()) return;
    RectTransform& rect = *part.GetRectTransform();
    StopAnimations(rect, animation.AnimationType);

    // Parts that will not be animated go back to rest, as an earlier run may have left them
    // elsewhere. If a hide faded the element to 0 and the show only moves it, it would otherwise
    // slide in unseen.
    if (instant || !animation.Move.Enabled) part.ResetPosition();
    if (instant || !animation.Rotate.Enabled) part.ResetRotation();
    if (instant || !animation.Scale.Enabled) part.ResetScale();
    if (instant || !animation.Fade.Enabled) part.ResetAlpha();

    const Vec3 zero(0), one(1);
    Move(rect, animation, GetAnimationMoveFrom(rect, animation, zero),
         GetAnimationMoveTo(rect, animation, zero), instant);
    Rotate(rect, animation, GetAnimationRotateFrom(animation, zero), GetAnimationRotateTo(animation, zero),
           instant);
    Scale(rect, animation, GetAnimationScaleFrom(animation, one), GetAnimationScaleTo(animation, one),
          instant);
    Fade(rect, animation, GetAnimationFadeFrom(animation, 1), GetAnimationFadeTo(animation, 1), instant);
}

void UIShowHide::Call(void (UIShowHide::*hook)()) {
    // A pointer to a virtual method still reaches the override of the actual screen.
    Guarded(*this, [&] { (this->*hook)(); });
}

void UIShowHide::Fire(const UIAction& action, bool instant) {
    // An instant run skips the start and finish actions of its behaviour; its hooks still run.
    if (!instant) Guarded(*this, [&] { action.Invoke(GetObject(), true, true, false); });
}
