// Drives the battle's camera: follows an object smoothly, keeps the view inside the map's background,
// fits the view to its width, and scrolls up while a card is dragged to the top of the screen.
#pragma once

#include "engine/core/scene_object.h"

class Camera;

namespace TD {

/// Does nothing until it has a camera and both corners of the background.
class CameraFollow : public Component {
public:
    static void Describe(Fields<CameraFollow>& fields);

    Ref<Camera> GetCamera() const { return _camera; }

    /// Null leaves the camera where it is. A new target inherits the camera's velocity.
    Ref<Transform> Target() const { return _target; }
    void SetTarget(Ref<Transform> target) { _target = target; }

    bool EnableEdgeMovement() const { return _enableEdgeMovement; }
    void SetEnableEdgeMovement(bool isOn) { _enableEdgeMovement = isOn; }
    bool AutoAdjustOrthographicSize() const { return _autoAdjustOrthographicSize; }
    void SetAutoAdjustOrthographicSize(bool isOn) { _autoAdjustOrthographicSize = isOn; }
    bool LockHorizontalMovement() const { return _lockHorizontalMovement; }
    void SetLockHorizontalMovement(bool isOn) { _lockHorizontalMovement = isOn; }

    /// The lower left and upper right corners of the background. Fitting begins only with a call
    /// that finds it switched on.
    void SetMinmax(Ref<Transform> min, Ref<Transform> max);
    /// Aims for the size at which the view is as wide as the background, plus the padding.
    void CalculateTargetOrthographicSize();
    /// For a changed aspect.
    void RefreshOrthographicSize() { CalculateTargetOrthographicSize(); }

    /// While it is on, edge scrolling replaces following.
    void TriggerEdgeMove(bool trigger);
    void ResetVelocity();

    // The steps of a frame.
    void UpdateOrthographicSize();
    void UpdateEdgeMovement();
    /// Steers the velocity towards `wanted` and returns where that takes the camera.
    Vec3 SmoothMoveToTarget(Vec3 wanted);

private:
    void OnCreate() override;
    void OnLateUpdate(float dt) override;

    bool IsReady() const { return _backgroundMin && _backgroundMax && _camera; }
    Transform& CameraTransform() const;
    void Follow();
    Vec3 ClampToBackground(Vec3 position) const;

    Ref<Transform> _target;
    Vec3 _offset{0, 0, -10};
    Ref<Transform> _backgroundMin;
    Ref<Transform> _backgroundMax;
    Ref<Camera> _camera;  // that of the same object by default

    bool _enableEdgeMovement = true;
    float _edgeThreshold = 50;    // the height of the band that scrolls, in screen pixels
    float _cameraMoveSpeed = 5;   // at the very edge
    float _maxMoveDistance = 10;  // in one frame
    bool _isTriggeredEdgeMovement = false;

    bool _autoAdjustOrthographicSize = true;
    bool _lockHorizontalMovement = false;
    float _padding = 1;
    float _orthographicSizeSmoothSpeed = 2;  // per second
    float _targetOrthographicSize = 0;
    bool _isInitialized = false;

    float _maxSpeed = 15;
    float _acceleration = 8;          // per second
    float _deceleration = 12;         // per second, while faster than `_maxSpeed`
    float _distanceThreshold = 0.1f;  // closer than this it snaps
    Vec3 _currentVelocity{};
    Vec3 _lastTargetPosition{};
    bool _isTargetChanged = false;  // the target has moved and the camera has not caught up
};

}  // namespace TD
