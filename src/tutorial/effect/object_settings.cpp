/*
 * Runs step effects that advance the step, type a label, fade a group, switch objects or lock a
 * button. The task that `Show` or `Hide` returns decides how long the step is held: the fade waits
 * in it, while the timed advance and the object switching start a coroutine and drop its task.
 * Typing and fading keep their tween in `_tweener`, so that a new `Show` or a disable can stop it.
 * The button effect has no such tasks and follows the step's state changes instead.
 */
#include "tutorial/effect/object_settings.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_text.h"
#include "ui/effect/tween_do_text.h"
#include "ui/utils/ui_wait.h"

namespace {

constexpr float kMinTypingSeconds = 1.3f;

}  // namespace

void TutorialAutoNextSetting::Describe(Fields<TutorialAutoNextSetting>& fields) {
    fields.Base<Component>();
    fields.Required("_tutStep", &TutorialAutoNextSetting::_tutStep);
    fields.Optional("Milisecond", &TutorialAutoNextSetting::Milisecond);
}

Task<> TutorialAutoNextSetting::Show() {
    Waiting();
    return {};
}

Task<> TutorialAutoNextSetting::Waiting() {
    if (Milisecond <= 0) co_return;
    co_await WaitMilliseconds(Milisecond);
    // `Hide` does not cancel the wait, so the object may have been switched off by now; without
    // the test a step already left would be advanced.
    if (GetObject().IsActive()) _tutStep->Next();
}

void TutorialDoTextSetting::Describe(Fields<TutorialDoTextSetting>& fields) {
    fields.Base<Component>();
    fields.Required("_txt", &TutorialDoTextSetting::_txt);
    fields.Optional("_talkSpeed", &TutorialDoTextSetting::_talkSpeed);
    fields.Optional("_delay", &TutorialDoTextSetting::_delay);
    fields.Optional("_loops", &TutorialDoTextSetting::_loops);
}

Task<> TutorialDoTextSetting::Show() {
    // Stopped first, or an earlier run would go on writing into the label alongside the new one.
    _tweener.Kill();
    _originalText = _txt->Text();
    // Emptied here and not by the tween, so the full text does not show during `_delay`.
    _txt->SetText({});
    const float seconds = TypingSeconds(_originalText, _talkSpeed, kMinTypingSeconds);
    _tweener =
        Tweens::Typewriter(_txt, _originalText, seconds).After(_delay).WithEase(Ease::Linear).Looping(_loops);
    return {};
}

void TutorialFadeSetting::Describe(Fields<TutorialFadeSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_canvasGroup", &TutorialFadeSetting::_canvasGroup);
    fields.Optional("_from", &TutorialFadeSetting::_from);
    fields.Optional("_to", &TutorialFadeSetting::_to);
    fields.Optional("_delay", &TutorialFadeSetting::_delay);
    fields.Optional("_duration", &TutorialFadeSetting::_duration);
    fields.Optional("_loops", &TutorialFadeSetting::_loops);
    fields.Optional("_instant", &TutorialFadeSetting::_instant);
    fields.Optional("_isHide", &TutorialFadeSetting::_isHide);
    fields.Optional("_isHideInstant", &TutorialFadeSetting::_isHideInstant);
}

Task<> TutorialFadeSetting::Show() {
    if (!_canvasGroup) co_return;
    _tweener.Kill();
    // Set before the delay, so the group waits at its starting opacity.
    _canvasGroup->SetAlpha(_from);
    if (_instant) {
        if (_delay > 0) co_await WaitWholeMilliseconds(_delay);
        _canvasGroup->SetAlpha(_to);
        co_return;
    }
    _tweener = Tweens::Alpha(_canvasGroup, _to, _duration).After(_delay).Looping(_loops);
    // With a delay of 0.2, a duration of 0.5 and three loops the step is held for 0.7 s, while the
    // tween goes on.
    co_await WaitWholeMilliseconds(_duration + _delay);
}

Task<> TutorialFadeSetting::Hide() {
    if (!_canvasGroup) co_return;
    // Runs even without `_isHide`, so a looping fade stops with the step and leaves the opacity
    // where it was.
    _tweener.Kill();
    if (!_isHide) co_return;
    if (_isHideInstant) {
        _canvasGroup->SetAlpha(0);
    } else {
        _tweener = Tweens::Alpha(_canvasGroup, 0, _duration);
    }
    co_await WaitWholeMilliseconds(_duration);
}

void TutorialOnOffObjectSetting::Describe(Fields<TutorialOnOffObjectSetting>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstObjs", &TutorialOnOffObjectSetting::_lstObjs);
    fields.Optional("_delayMilisecond", &TutorialOnOffObjectSetting::_delayMilisecond);
    fields.Optional("_isHide", &TutorialOnOffObjectSetting::_isHide);
}

Task<> TutorialOnOffObjectSetting::Show() {
    SwitchOffThenOn();
    return {};
}

Task<> TutorialOnOffObjectSetting::Hide() {
    if (_isHide) Switch(false);
    return {};
}

Task<> TutorialOnOffObjectSetting::SwitchOffThenOn() {
    Switch(false);
    // Without a delay both switches happen in one go, before `Show` returns.
    if (_delayMilisecond > 0) co_await WaitMilliseconds(_delayMilisecond);
    Switch(true);
}

void TutorialOnOffObjectSetting::Switch(bool on) {
    for (const Ref<SceneObject> object : _lstObjs) object->SetActive(on);
}

void TutorialButtonSetting::Describe(Fields<TutorialButtonSetting>& fields) {
    fields.Base<Component>();
    fields.Required("_step", &TutorialButtonSetting::_step);
    fields.Required("_btn", &TutorialButtonSetting::_btn);
}

void TutorialButtonSetting::OnCreate() {
    // One press locks the button until the step is next `Shown`.
    _btn->OnClick.Add(this, [this] { _btn->SetInteractable(false); });
    _step->OnStateChange.Add(this, &TutorialButtonSetting::OnStateChange);
}

void TutorialButtonSetting::OnStateChange(TutorialStepState state) {
    // Locked while the step is still coming in; states other than these two leave the button as it
    // is.
    if (state == TutorialStepState::Showing) _btn->SetInteractable(false);
    if (state == TutorialStepState::Shown) _btn->SetInteractable(true);
}
