/*
 * Slides a panel by tweening one anchored coordinate to its shown or hidden value, then waits as
 * long as the tween lasts. `Show` and `Hide` both go through `Slide`, which first stops whatever
 * moves the rectangle. The vertical variant wraps these calls to switch a canvas, and numbers them
 * so that an outdated call leaves the canvas alone.
 */
#include "ui/motion/ui_tween_anchor.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "ui/utils/ui_wait.h"

void UITweenAnchor::Describe(Fields<UITweenAnchor>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &UITweenAnchor::_rTrans);
    fields.Optional("_duration", &UITweenAnchor::_duration);
    fields.Optional("_ease", &UITweenAnchor::_ease);
    fields.Handler("Show", &UITweenAnchor::Show);
    fields.Handler("Hide", &UITweenAnchor::Hide);
}

Task<> UITweenAnchor::Show(bool instant) {
    return Slide(_shown, _ease, instant);
}

Task<> UITweenAnchor::Hide(bool instant) {
    // `_ease` is not used on the way out.
    return Slide(_hidden, Ease::OutQuad, instant);
}

void UITweenAnchor::OnDisable() {
    Tweens::Kill(_rTrans);
}

Task<> UITweenAnchor::Slide(float to, Ease ease, bool instant) {
    Tweens::Kill(_rTrans);
    if (instant || !GetObject().IsActiveInHierarchy()) {
        // The other coordinate is written back as it was read.
        Vec2 position = _rTrans->AnchoredPosition();
        position[_axis] = to;
        _rTrans->SetAnchoredPosition(position);
        co_return;
    }
    const auto move = _axis == 0 ? Tweens::AnchoredX : Tweens::AnchoredY;
    move(_rTrans, to, _duration).WithEase(ease);
    // This waits for the time, not for the tween, so a slide that a later call has cut short still
    // resumes here.
    co_await WaitWholeMilliseconds(_duration);
}

void UITweenAnchorX::Describe(Fields<UITweenAnchorX>& fields) {
    fields.Base<UITweenAnchor>();
    fields.Optional("_xShow", &UITweenAnchorX::_shown);
    fields.Optional("_xHide", &UITweenAnchorX::_hidden);
}

void UITweenAnchorY::Describe(Fields<UITweenAnchorY>& fields) {
    fields.Base<UITweenAnchor>();
    fields.Optional("_canvas", &UITweenAnchorY::_canvas);
    fields.Optional("_yShow", &UITweenAnchorY::_shown);
    fields.Optional("_yHide", &UITweenAnchorY::_hidden);
}

Task<> UITweenAnchorY::Show(bool instant) {
    const unsigned call = ++_lastCall;
    SwitchCanvas(true);
    co_await UITweenAnchor::Show(instant);
    // Skipped if a newer call has come during the wait.
    if (call == _lastCall) SwitchCanvas(true);
}

Task<> UITweenAnchorY::Hide(bool instant) {
    const unsigned call = ++_lastCall;
    co_await UITweenAnchor::Hide(instant);
    // With a duration of 0.5, a hide at 0 and a show at 0.2, the hide resumes at 0.5 holding
    // number 1 while `_lastCall` is 2, so the canvas stays on.
    if (call == _lastCall) SwitchCanvas(false);
}

void UITweenAnchorY::OnCreate() {
    // A canvas set through the fields wins over the object's own.
    if (!_canvas) _canvas = GetComponent<Canvas>();
}

void UITweenAnchorY::SwitchCanvas(bool on) {
    if (_canvas) _canvas->SetEnabled(on);
}
