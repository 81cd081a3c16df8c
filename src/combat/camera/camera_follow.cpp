/*
 * Moves and sizes the camera once a frame, in the late update. The size is eased first, because
 * ClampToBackground derives its margins from the current size. Then either the pointer scrolls the
 * view or the camera follows its target. Scrolling clamps the resulting position, while following
 * clamps the goal and steers towards it. The velocity and the mark of a moved target carry over
 * between frames, until ResetVelocity clears both.
 */
#include "combat/camera/camera_follow.h"

#include <cmath>

#include "combat/core/bounds.h"
#include "engine/core/time.h"
#include "engine/input/pointer_queue.h"
#include "engine/render/camera.h"

namespace TD {

namespace {

/// A squared length below this counts as none.
constexpr float kNegligible = 1e-10f;
/// How much harder the camera steers after a target that has moved.
constexpr float kChaseBoost = 1.5f;

// Compares squares to spare a root: the limit of 1e-10 stands for a length of 1e-5.
bool IsNegligible(Vec3 v) {
    return glm::dot(v, v) < kNegligible;
}

}  // namespace

void CameraFollow::Describe(Fields<CameraFollow>& fields) {
    fields.Base<Component>();
    fields.Optional("_target", &CameraFollow::_target);
    fields.Optional("_offset", &CameraFollow::_offset);
    fields.Optional("_backgroundMin", &CameraFollow::_backgroundMin);
    fields.Optional("_backgroundMax", &CameraFollow::_backgroundMax);
    fields.Optional("_camera", &CameraFollow::_camera);
    fields.Optional("_enableEdgeMovement", &CameraFollow::_enableEdgeMovement);
    fields.Optional("_edgeThreshold", &CameraFollow::_edgeThreshold);
    fields.Optional("_cameraMoveSpeed", &CameraFollow::_cameraMoveSpeed);
    fields.Optional("_maxMoveDistance", &CameraFollow::_maxMoveDistance);
    fields.Optional("_autoAdjustOrthographicSize", &CameraFollow::_autoAdjustOrthographicSize);
    fields.Optional("_lockHorizontalMovement", &CameraFollow::_lockHorizontalMovement);
    fields.Optional("_padding", &CameraFollow::_padding);
    fields.Optional("_orthographicSizeSmoothSpeed", &CameraFollow::_orthographicSizeSmoothSpeed);
    fields.Optional("_maxSpeed", &CameraFollow::_maxSpeed);
    fields.Optional("_acceleration", &CameraFollow::_acceleration);
    fields.Optional("_deceleration", &CameraFollow::_deceleration);
    fields.Optional("_distanceThreshold", &CameraFollow::_distanceThreshold);
}

void CameraFollow::SetMinmax(Ref<Transform> min, Ref<Transform> max) {
    _backgroundMin = min;
    _backgroundMax = max;
    // The corners are stored even when fitting is off, since clamping needs them too.
    if (!_autoAdjustOrthographicSize || !IsReady()) return;
    CalculateTargetOrthographicSize();
    _isInitialized = true;
}

void CameraFollow::CalculateTargetOrthographicSize() {
    if (!IsReady()) return;
    const float width = std::abs(_backgroundMax->Position().x - _backgroundMin->Position().x);
    // The size is half the height of the view. A background 20 wide with an aspect of 2 and a
    // padding of 1 gives 20 * 0.5 / 2 + 1 = 6, a view 24 wide.
    _targetOrthographicSize = width * 0.5f / _camera->Aspect() + _padding;
}

// Sets both flags because both are needed: one makes the late update choose scrolling, the other
// lets UpdateEdgeMovement act. If only the second is off, the camera neither scrolls nor follows.
void CameraFollow::TriggerEdgeMove(bool trigger) {
    _isTriggeredEdgeMovement = trigger;
    _enableEdgeMovement = trigger;
}

void CameraFollow::ResetVelocity() {
    _currentVelocity = Vec3(0);
    _isTargetChanged = false;
}

void CameraFollow::UpdateOrthographicSize() {
    RefreshOrthographicSize();  // the window can change its shape at any time
    // At a speed of 2, a frame of 0.02 seconds closes 4% of the gap. The clamp keeps a very long
    // frame from overshooting.
    const float blend = Clamp01(_orthographicSizeSmoothSpeed * Time::Delta());
    _camera->SetOrthographicSize(Lerp(_camera->OrthographicSize(), _targetOrthographicSize, blend));
}

void CameraFollow::UpdateEdgeMovement() {
    if (!_enableEdgeMovement) return;
    // Measured upwards from the lower border of the band. On a screen 1080 high with a threshold
    // of 50, a pointer at 1055 is 25 into the band and scrolls at half speed.
    const float intoBand = PointerQueue::Get().PrimaryPosition().y - (Screen::Size().y - _edgeThreshold);
    if (intoBand <= 0) return;
    const Vec3 velocity(0, _cameraMoveSpeed * Clamp01(intoBand / _edgeThreshold), 0);
    if (IsNegligible(velocity)) return;

    // Starting from zero, this caps the length of the step, so a long frame cannot carry the
    // camera farther than the limit.
    const Vec3 step = MoveTowards(Vec3(0), velocity * Time::Delta(), _maxMoveDistance);
    CameraTransform().SetPosition(ClampToBackground(CameraTransform().Position() + step));
}

Vec3 CameraFollow::SmoothMoveToTarget(Vec3 wanted) {
    const Vec3 position = CameraTransform().Position();
    const float distance = glm::distance(position, wanted);
    if (distance < _distanceThreshold) {
        ResetVelocity();
        return wanted;
    }

    const float dt = Time::Delta();
    const float steering = _isTargetChanged ? _acceleration * kChaseBoost : _acceleration;
    const float rate = glm::length(_currentVelocity) > _maxSpeed ? _deceleration : steering;
    // The velocity is blended towards full speed in the goal's direction. With the defaults, a
    // frame of 0.02 seconds closes 16% of the difference, or 24% after the target has moved.
    _currentVelocity = Lerp(_currentVelocity, Normalized(wanted - position) * _maxSpeed, Clamp01(rate * dt));
    const Vec3 next = position + _currentVelocity * dt;
    // A step that would end farther from the goal than it began is replaced by the goal itself.
    // With 0.2 to go, a step of 0.75 would end 0.55 beyond it, so the camera lands on the goal and
    // stops.
    if (glm::distance(next, wanted) <= distance) return next;
    _currentVelocity = Vec3(0);
    return wanted;
}

// Not at the start: a scene's entry script may hand the corners over before then.
void CameraFollow::OnCreate() {
    if (!_camera) _camera = GetComponent<Camera>();
}

void CameraFollow::OnLateUpdate(float /*dt*/) {
    if (!IsReady()) return;
    if (_autoAdjustOrthographicSize && _isInitialized) UpdateOrthographicSize();
    if (_isTriggeredEdgeMovement) return UpdateEdgeMovement();
    if (_target) Follow();
}

Transform& CameraFollow::CameraTransform() const {
    return _camera->GetTransform();
}

void CameraFollow::Follow() {
    const Vec3 targetPosition = _target->Position();
    // Compared with the last position that counted as a move, not with that of the last frame, so
    // a slow creep adds up until it is noticed.
    if (!IsNegligible(targetPosition - _lastTargetPosition)) {
        _isTargetChanged = true;
        _lastTargetPosition = targetPosition;
    }
    Vec3 wanted = targetPosition + _offset;
    // Taking the camera's own x as the goal leaves nothing to steer on that axis, though the clamp
    // below can still shift it.
    if (_lockHorizontalMovement) wanted.x = CameraTransform().Position().x;
    CameraTransform().SetPosition(SmoothMoveToTarget(ClampToBackground(wanted)));
}

Vec3 CameraFollow::ClampToBackground(Vec3 position) const {
    // Keeps the edges of the view, not just its centre, inside the corners. For corners at (-20,
    // -10) and (20, 10), a size of 5 and an aspect of 2, the centre stays within 10 of the middle
    // on x and 5 on y.
    const Vec2 halfView = Vec2(_camera->Aspect(), 1) * _camera->OrthographicSize();
    const Vec2 low = Vec2(_backgroundMin->Position()) + halfView;
    const Vec2 high = Vec2(_backgroundMax->Position()) - halfView;
    return {ClampLowFirst(position, low, high), position.z};
}

}  // namespace TD
