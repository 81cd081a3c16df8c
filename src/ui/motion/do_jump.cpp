/*
 * Throws an object along an arc with a jump tween, in two ways. `RectTransformDoJump` gets its
 * points from the caller and returns a task to await; `TransformDoJump` reads its settings from
 * fields and reports through `OnComplete`. Both kill their running jump, switch the object on and
 * put it at the start before the new tween is made. Both can also turn a point from one camera's
 * space into another's by way of the screen.
 */
#include "ui/motion/do_jump.h"

#include "engine/render/camera.h"
#include "ui/ui_manager.h"
#include "ui/utils/ui_wait.h"

void RectTransformDoJump::Describe(Fields<RectTransformDoJump>& fields) {
    fields.Base<Component>();
    fields.Optional("_cam", &RectTransformDoJump::_cam);
    fields.Required("_rTrans", &RectTransformDoJump::_rTrans);
}

Task<> RectTransformDoJump::PlayAsync(Vec2 from, Vec2 to, float duration, float delay, int jumpPower,
                                      int jumpNumber, Ease ease, bool inactiveWhenComplete) {
    // The wait ends before the last step of its tween, which would drag a following jump to the old end.
    _jump.Kill();
    GetObject().SetActive(true);
    // Placed at once, so the object stands at the start while the delay runs.
    _rTrans->SetPosition(Vec3(from, 0));
    _jump = Tweens::Jump(_rTrans, Vec3(to, 0), static_cast<float>(jumpPower), jumpNumber, duration)
                .After(delay)
                .WithEase(ease);
    // The tween starts after its delay, so a duration of 0.5 with a delay of 0.2 waits 0.7
    // seconds.
    co_await WaitWholeMilliseconds(duration + delay);
    if (inactiveWhenComplete) GetObject().SetActive(false);
}

Task<> RectTransformDoJump::PlayAsync(const Transform& from, const Transform& to, Ref<Camera> fromCam,
                                      Ref<Camera> toCam, float duration, float delay, int jumpPower,
                                      int jumpNumber, Ease ease, bool inactiveWhenComplete) {
    // Both places are worked out before the task is made, so objects that move or go away later do
    // not alter the jump.
    return PlayAsync(InOwnView(from, fromCam), InOwnView(to, toCam), duration, delay, jumpPower, jumpNumber,
                     ease, inactiveWhenComplete);
}

Vec2 RectTransformDoJump::InOwnView(const Transform& place, Ref<Camera> viewer) const {
    if (!viewer) viewer = _cam;
    // Without a camera the world is the screen, as on an overlay canvas.
    const Vec3 screenPoint = viewer ? viewer->WorldToScreenPoint(place.Position()) : place.Position();
    // What `viewer` shows at a pixel is put where `_cam` shows that same pixel; depth is dropped,
    // as the jump runs at z 0.
    return Vec2(_cam ? _cam->ScreenToWorldPoint(screenPoint) : screenPoint);
}

void TransformDoJump::Describe(Fields<TransformDoJump>& fields) {
    fields.Base<Component>();
    fields.Optional("Type", &TransformDoJump::Type);
    fields.Optional("FromTrans", &TransformDoJump::FromTrans);
    fields.Optional("ToTrans", &TransformDoJump::ToTrans);
    fields.Optional("Offset", &TransformDoJump::Offset);
    fields.Optional("Duration", &TransformDoJump::Duration);
    fields.Optional("Delay", &TransformDoJump::Delay);
    fields.Optional("_jumpPower", &TransformDoJump::_jumpPower);
    fields.Optional("_jumpNumber", &TransformDoJump::_jumpNumber);
    fields.Optional("_jumpEase", &TransformDoJump::_jumpEase);
    fields.Optional("_autoPlay", &TransformDoJump::_autoPlay);
    fields.Optional("_inactiveAfterPlay", &TransformDoJump::_inactiveAfterPlay);
    fields.Optional("OnComplete", &TransformDoJump::OnComplete);
    fields.Handler("Play", static_cast<void (TransformDoJump::*)()>(&TransformDoJump::Play));
}

void TransformDoJump::Play() {
    if (FromTrans && ToTrans) Play(FromTrans->Position(), ToTrans->Position());
}

void TransformDoJump::Play(Vec3 fromPos, Vec3 toPos) {
    // In this order, since coming on may start a jump of its own.
    GetObject().SetActive(true);
    // Also ends a jump that `OnEnable` has just started through `_autoPlay`.
    _tweener.Kill();
    const Vec3 target = InOwnSpace(toPos + Offset);
    GetTransform().SetPosition(fromPos);
    _tweener = Tweens::Jump(GetTransform(), target, _jumpPower, _jumpNumber, Duration)
                   .After(Delay)
                   .WithEase(_jumpEase)
                   .WhenComplete([this] {
                       // Switched off before the event, so a listener that plays again keeps its
                       // object on.
                       if (_inactiveAfterPlay) GetObject().SetActive(false);
                       OnComplete.Invoke();
                   });
}

void TransformDoJump::OnEnable() {
    if (_autoPlay) Play();
}

Vec3 TransformDoJump::InOwnSpace(Vec3 target) const {
    // Without a change of space neither camera is needed; the mixed types below rely on a
    // `UIManager` instance and a main camera.
    if (Type == DoJumpType::UIToUI || Type == DoJumpType::RealToReal) return target;
    const Camera& ui = *UIManager::Instance()->UICamera;
    const Camera& world = *Camera::Main();
    if (Type == DoJumpType::RealToUI) return world.ScreenToWorldPoint(ui.WorldToScreenPoint(target));
    return ui.ScreenToWorldPoint(world.WorldToScreenPoint(target));
}
