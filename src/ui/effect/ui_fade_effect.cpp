/*
 * Two independent effects built on tweens. The first drives one alpha value from 1 to 0 and hands
 * it to lists of images and texts, then tells its listeners. The second moves a panel between a
 * resting position and a left or right one while fading it, and keeps its tween in `_slide` so
 * that a later call can end it.
 */
#include "ui/effect/ui_fade_effect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"

void UIFadeEffect::Describe(Fields<UIFadeEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("OnFinishFadeEffect", &UIFadeEffect::OnFinishFadeEffect);
    fields.Optional("_resetOnComplete", &UIFadeEffect::_resetOnComplete);
    fields.Optional("_imageTargets", &UIFadeEffect::_imageTargets);
    fields.Optional("_textTargets", &UIFadeEffect::_textTargets);
    fields.Optional("_fadeDuration", &UIFadeEffect::_fadeDuration);
    fields.Optional("_smoothRatio", &UIFadeEffect::_smoothRatio);
    fields.Handler("Show", &UIFadeEffect::Show);
    fields.Handler("Reset", &UIFadeEffect::Reset);
}

void UIFadeEffect::Show() {
    Tweens::Value(this, 1.f, 0.f, _fadeDuration, [this](float alpha) {
        SetAlpha(alpha);
    }).WhenComplete([this] {
        // Listeners run while the graphics are still invisible. With the reset on, which is the
        // default, they turn opaque right afterwards, so a listener that wants them gone has to
        // hide them itself.
        OnFinishFadeEffect.Invoke();
        if (_resetOnComplete) Reset();
    });
}

void UIFadeEffect::SetAlpha(float alpha) {
    for (const Ref<Image> image : _imageTargets) image->SetAlpha(alpha);
    for (const Ref<CanvasText> text : _textTargets) text->SetAlpha(alpha);
}

void UIMoveToEffect::Describe(Fields<UIMoveToEffect>& fields) {
    fields.Base<Component>();
    fields.Required("_rectTrans", &UIMoveToEffect::_rectTrans);
    fields.Required("_canvasGr", &UIMoveToEffect::_canvasGr);
    fields.Optional("_initPos", &UIMoveToEffect::_initPos);
    fields.Optional("_moveToPosLeft", &UIMoveToEffect::_moveToPosLeft);
    fields.Optional("_moveToPosRight", &UIMoveToEffect::_moveToPosRight);
    fields.Optional("_time", &UIMoveToEffect::_time);
    fields.Handler("ShowInstantFadeIn", &UIMoveToEffect::ShowInstantFadeIn);
    fields.Handler("PlayMoveFadeIn", &UIMoveToEffect::PlayMoveFadeIn);
    fields.Handler("ShowInstantFadeOut", &UIMoveToEffect::ShowInstantFadeOut);
    fields.Handler("PlayMoveFadeOut", &UIMoveToEffect::PlayMoveFadeOut);
}

// Only the position is put back to the start. The alpha is left alone, so the fade begins at
// whatever value the panel has.
Tween UIMoveToEffect::PlayMoveFadeIn(bool left) {
    _rectTrans->SetAnchoredPosition(_initPos);
    return Slide(Side(left), 1);
}

void UIMoveToEffect::Place(Vec2 position, float alpha) {
    // A slide still running would overwrite the position and alpha set below.
    _slide.Kill();
    _rectTrans->SetAnchoredPosition(position);
    _canvasGr->SetAlpha(alpha);
}

Tween UIMoveToEffect::Slide(Vec2 position, float alpha) {
    _slide.Kill();
    // The fade is joined to the move, so both run together and take `_time` once: 0.3 seconds by
    // default, not 0.6.
    _slide = Tweens::Sequence(this)
                 .Append(Tweens::AnchoredPosition(_rectTrans, position, _time))
                 .Join(Tweens::Alpha(_canvasGr, alpha, _time));
    return _slide;
}
