/*
 * Carries a point in the world over to an interface object. `Follow` runs late in the frame, or at
 * once for a new target, and compares the target and the camera with what it stored last time. On
 * a difference it hands the target's position plus the offset to `PlaceOver`, which picks the
 * coordinates that suit the canvas mode.
 */
#include "ui/layout/ui_follow_target.h"

#include "engine/render/camera.h"
#include "ui/layout/same_place.h"

void UIFollowTarget::Describe(Fields<UIFollowTarget>& fields) {
    fields.Base<Component>();
    fields.Required("_cam", &UIFollowTarget::_cam);
    fields.Optional("target", &UIFollowTarget::_target);
    fields.Optional("canvas", &UIFollowTarget::_canvas);
    fields.Optional("offset", &UIFollowTarget::_offset);
    fields.Handler("SetFollowTarget", &UIFollowTarget::SetFollowTarget);
    fields.Handler("ForgetTarget", &UIFollowTarget::ForgetTarget);
}

Vec3 UIFollowTarget::GetScreenPosition(const Transform&, Vec3 targetPos, const Canvas& canvas,
                                       const Camera& cam) {
    // The share is measured from the screen's corner, so half is taken off to centre it: a share
    // of 0.75 across a canvas 800 wide gives 200.
    const Vec2 share = Vec2(cam.WorldToScreenPoint(targetPos)) / Screen::Size();
    return {canvas.GetRect().Size() * (share - 0.5f), 0};
}

void UIFollowTarget::SetFollowTarget(Ref<Transform> target) {
    _target = target;
    Follow();
}

void UIFollowTarget::OnStart() {
    if (!_canvas) _canvas = Canvas::Of(GetTransform());
}

void UIFollowTarget::Follow() {
    if (!_target || !_canvas || !_cam) return;
    const Vec3 targetPos = _target->Position(), cameraPos = _cam->GetTransform().Position();
    // `OnDisable` empties `_oldTarget`, so the first pass after switching on again gets past this
    // check even if nothing has moved.
    if (_oldTarget == _target && IsSamePlace(targetPos, _oldTargetPos) &&
        _cam->OrthographicSize() == _oldCameraSize && IsSamePlace(cameraPos, _oldCameraPos))
        return;

    _oldTarget = _target;
    _oldTargetPos = targetPos;
    _oldCameraSize = _cam->OrthographicSize();
    _oldCameraPos = cameraPos;
    PlaceOver(targetPos + _offset);
}

void UIFollowTarget::PlaceOver(Vec3 point) {
    Transform& own = GetTransform();
    switch (CanvasRenderMode()) {
        case CanvasMode::Overlay: return own.SetPosition(_cam->WorldToScreenPoint(point));
        case CanvasMode::Camera: return own.SetLocalPosition(GetScreenPosition(own, point, *_canvas, *_cam));
        case CanvasMode::World: return own.SetPosition(point);
    }
}
