#include "foundation/touch/bex_pan_zoom.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/utils/numbers.h"

namespace {

bool IsTooSmall(float step) {
    return BexUtils::IsEqualFloat(step, 0, 0.01f);
}

bool FingersAreOnTheWorld() {
    const Ref<FingerEventSystem> hub = FingerEventSystem::Instance();
    return hub && !hub->IsPointerOverUIObject();
}

}  // namespace

void ScreenBounding::Describe(Fields<ScreenBounding>& fields) {
    fields.Required("roomSize", &ScreenBounding::roomSize);
}

void ScreenBounding::CalcMinMax() {
    Min = GetTransform().ToWorld({-roomSize / 2.f, 0});
    Max = GetTransform().ToWorld({roomSize / 2.f, 0});
}

void BexPanZoom::Describe(Fields<BexPanZoom>& fields) {
    fields.Optional("_hub", &BexPanZoom::_hub);
    fields.Optional("_cam", &BexPanZoom::_cam);
    fields.Optional("_lstSubCam", &BexPanZoom::_lstSubCam);
    fields.Optional("_moveArea", &BexPanZoom::_moveArea);
    fields.Optional("_panSmoothForMobile", &BexPanZoom::_panSmoothForMobile);
    fields.Optional("_zoomSmooth", &BexPanZoom::_zoomSmooth);
    fields.Optional("_zoomOutMin", &BexPanZoom::_zoomOutMin);
    fields.Optional("_zoomOutMax", &BexPanZoom::_zoomOutMax);
    fields.Optional("_autoFixZoomMax", &BexPanZoom::_autoFixZoomMax);
    fields.Optional("_autoSetZoomMax", &BexPanZoom::_autoSetZoomMax);
    fields.Optional("_autoSetPanFollowZoom", &BexPanZoom::_autoSetPanFollowZoom);
    fields.Optional("EnableMoveArea", &BexPanZoom::EnableMoveArea);
    fields.Optional("IsLockedPan", &BexPanZoom::IsLockedPan);
    fields.Optional("IsLockZoom", &BexPanZoom::IsLockZoom);
}

float BexPanZoom::Zoom() const {
    return _cam->OrthographicSize();
}

void BexPanZoom::SetZoom(float size) {
    _cam->SetOrthographicSize(size);
    UpdateSubCams();
    AutoFixPanSmoothFollowZoom();
}

void BexPanZoom::FlyTo(Vec3 targetWorld, bool isSmooth, float time, float offset) {
    const Transform& camera = _cam->GetTransform();
    if (offset > 0 && glm::distance(targetWorld, camera.LocalPosition()) < offset) return;
    const auto moveTo = [this](Vec3 point) {
        _cam->GetTransform().SetPosition(GetPositionConstrainToMoveArea(*_cam, point));
        UpdateSubCams();
    };
    if (!isSmooth) return moveTo(targetWorld);
    Tweens::Value(this, camera.Position(), targetWorld, time, moveTo);
}

void BexPanZoom::ZoomSmooth(float from, float to, float time, std::function<void()> cb) {
    Tweens::Value(this, from, to, time, [this](float size) { SetZoom(size); })
        .WithEase(Ease::Linear)
        .WhenComplete(std::move(cb));
}

void BexPanZoom::DoZoom(float increment) {
    if (!FingersAreOnTheWorld() || IsTooSmall(increment) || IsLockZoom) return;
    // A small move area can put the far limit below the near one, which rules out `std::clamp`.
    const float size = Zoom() - increment;
    SetZoom(size < _zoomOutMin ? _zoomOutMin : std::min(size, _zoomOutMax));
    ConstrainToMoveArea(*_cam);
    UpdateSubCams();
    OnZoomEvent.Invoke(increment);
}

void BexPanZoom::ConstrainToMoveArea(Camera& cam) const {
    cam.GetTransform().SetPosition(GetPositionConstrainToMoveArea(cam, cam.GetTransform().Position()));
}

Vec3 BexPanZoom::GetPositionConstrainToMoveArea(const Camera& cam, Vec3 pos) const {
    if (!_moveArea || !EnableMoveArea) return pos;
    const Quat toOwn = glm::conjugate(GetTransform().Rotation());
    const Vec2 extents = GetOrthographicCameraBounds(cam).Size() / 2.f;
    const Vec2 a = Vec2(toOwn * _moveArea->Min) + extents;
    const Vec2 b = Vec2(toOwn * _moveArea->Max) - extents;
    return {glm::clamp(Vec2(pos), glm::min(a, b), glm::max(a, b)), pos.z};
}

Rect BexPanZoom::GetOrthographicCameraBounds(const Camera& camera) {
    const Vec2 center = camera.GetTransform().LocalPosition();
    const Vec2 extents =
        Screen::Size() / Screen::Size().y * camera.OrthographicSize() * camera.ViewportRect().Size();
    return Rect::Between(center - extents, center + extents);
}

float BexPanZoom::GetZoomFromBoudSize(Vec2 boundSize) {
    return std::min(boundSize.y, boundSize.x * Screen::Size().y / Screen::Size().x) / 2;
}

void BexPanZoom::UpdateSubCams() const {
    for (const Ref<Camera> subCam : _lstSubCam) {
        subCam->SetOrthographicSize(Zoom());
        subCam->GetTransform().SetPosition(_cam->GetTransform().Position());
    }
}

void BexPanZoom::AutoFixPanSmoothFollowZoom() {
    if (_autoSetPanFollowZoom && _originalZoom != 0) _panSmooth = _originalPanSmooth * Zoom() / _originalZoom;
}

void BexPanZoom::PanGestureCallback(const Gesture& gesture) {
    if (gesture.state != Gesture::State::Executing || !FingersAreOnTheWorld() || IsLockedPan) return;
    const Vec2 movement = gesture.delta * _panSmooth;
    if (IsTooSmall(movement.x) && IsTooSmall(movement.y)) return;
    FlyTo(_cam->GetTransform().Position() - Vec3(movement, 0), false, 0, 0);
    OnDragEvent.Invoke(movement);
}

void BexPanZoom::ScaleGestureCallback(const Gesture& gesture) {
    if (gesture.state == Gesture::State::Executing) DoZoom((gesture.scale - 1) * _zoomSmooth);
}

void BexPanZoom::OnEnable() {
    if (!_hub) _hub = FingerEventSystem::Instance();
    if (!_hub) return;
    _hub->OnPan.Add(this, &BexPanZoom::PanGestureCallback);
    _hub->OnScale.Add(this, &BexPanZoom::ScaleGestureCallback);
}

void BexPanZoom::OnStart() {
    if (!_cam) _cam = GetComponent<Camera>();
    if (!_hub) OnEnable();

    const float density = Screen::Dpi() / _dpiBase;
    _panSmooth = _panSmoothForMobile * density;
    _zoomSmooth *= density;
    if (_autoFixZoomMax && _moveArea) _zoomOutMax = GetZoomFromBoudSize(_moveArea->roomSize);
    _originalPanSmooth = _panSmooth;
    _originalZoom = Zoom();
    if (_autoSetZoomMax) SetZoom(_zoomOutMax);
}

void BexPanZoom::OnDisable() {
    if (!_hub) return;
    _hub->OnPan.RemoveAll(this);
    _hub->OnScale.RemoveAll(this);
}

void TamselLockCameraFollowTransform::Describe(Fields<TamselLockCameraFollowTransform>& fields) {
    fields.Optional("_panZoom", &TamselLockCameraFollowTransform::_panZoom);
    fields.Optional("_target", &TamselLockCameraFollowTransform::_target);
    fields.Optional("Offset", &TamselLockCameraFollowTransform::Offset);
}

void TamselLockCameraFollowTransform::SetTarget(Ref<Transform> target) {
    _target = target;
    SetEnabled(static_cast<bool>(target));
}

void TamselLockCameraFollowTransform::OnUpdate(float) {
    if (_target && _panZoom) _panZoom->FlyTo(_target->Position() + Offset, false, 0, 0);
}
