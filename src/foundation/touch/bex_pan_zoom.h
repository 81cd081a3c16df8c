// A camera that one finger drags and two fingers zoom, inside a move area. The battle has a camera
// of its own.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/screen.h"
#include "foundation/touch/finger_event_system.h"

class Camera;

/// The move area: a rectangle centred on its object.
class ScreenBounding : public Component {
public:
    static void Describe(Fields<ScreenBounding>& fields);

    void CalcMinMax();

    Vec2 roomSize{};
    /// The corners in the world, as of the last `CalcMinMax`.
    Vec3 Min{};
    Vec3 Max{};

private:
    void OnEnable() override { CalcMinMax(); }
    void OnStart() override { CalcMinMax(); }
};

class BexPanZoom : public Component {
public:
    static void Describe(Fields<BexPanZoom>& fields);

    Ref<Camera> Cam() const { return _cam; }

    /// The camera's orthographic size: smaller is closer.
    float Zoom() const;
    void SetZoom(float size);
    float ZoomMax() const { return _zoomOutMax; }
    void SetZoomMax(float size) { _zoomOutMax = size; }
    float ZoomMin() const { return _zoomOutMin; }
    void SetZoomMin(float size) { _zoomOutMin = size; }

    /// Does nothing when the camera is nearer than `offset`. Earlier flights go on.
    void FlyTo(Vec3 targetWorld, bool isSmooth, float time, float offset);
    /// Heeds neither the zoom limits nor the move area.
    void ZoomSmooth(float from, float to, float time, std::function<void()> cb = {});
    /// One step of a pinch; above 0 zooms in.
    void DoZoom(float increment);

    void ConstrainToMoveArea(Camera& cam) const;
    /// An area narrower than the view is kept inside the view instead.
    Vec3 GetPositionConstrainToMoveArea(const Camera& cam, Vec3 pos) const;
    static Rect GetOrthographicCameraBounds(const Camera& camera);
    static float GetZoomFromBoudSize(Vec2 boundSize);

    void UpdateSubCams() const;
    void AutoFixPanSmoothFollowZoom();
    void PanGestureCallback(const Gesture& gesture);
    void ScaleGestureCallback(const Gesture& gesture);

    bool EnableMoveArea = true;
    bool IsLockedPan = false;
    bool IsLockZoom = false;
    /// After each step of a pinch, with its increment.
    Event<float> OnZoomEvent;
    /// After each step of a pan, with the finger's movement in the world.
    Event<Vec2> OnDragEvent;

private:
    /// The density at which the pan factor is `_panSmoothForMobile` and the zoom factor as set.
    static constexpr float _dpiBase = ScreenInfo::kReferenceDpi;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    float _panSmooth = 0.015f;  // world units to a pixel of the finger
    Ref<FingerEventSystem> _hub;
    Ref<Camera> _cam;
    std::vector<Ref<Camera>> _lstSubCam;
    Ref<ScreenBounding> _moveArea;
    float _panSmoothForMobile = 0.015f;  // at the reference density
    float _zoomSmooth = 3;
    float _zoomOutMin = 2;
    float _zoomOutMax = 4;
    bool _autoFixZoomMax = true;
    bool _autoSetZoomMax = false;
    bool _autoSetPanFollowZoom = true;
    float _originalPanSmooth = 0;
    float _originalZoom = 0;
};

/// Keeps a pan-and-zoom camera on a moving object.
class TamselLockCameraFollowTransform : public Component {
public:
    static void Describe(Fields<TamselLockCameraFollowTransform>& fields);

    Ref<BexPanZoom> PanZoom() const { return _panZoom; }
    void SetPanZoom(Ref<BexPanZoom> panZoom) { _panZoom = panZoom; }
    Ref<Transform> Target() const { return _target; }
    /// The component is enabled exactly when there is one.
    void SetTarget(Ref<Transform> target);

    Vec3 Offset{};

private:
    void OnUpdate(float dt) override;

    Ref<BexPanZoom> _panZoom;
    Ref<Transform> _target;
};
