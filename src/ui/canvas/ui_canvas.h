// Adapts canvases to the device: the interface camera, one shared reference resolution, the safe area.
#pragma once

#include <vector>

#include "engine/core/rect_transform.h"

class Camera;
class Canvas;
class CanvasScaler;

/// Off mobile devices the oldest canvas watches the screen for all of them.
class UICanvas : public Component {
public:
    static void Describe(Fields<UICanvas>& fields);

    static inline Event<> onOrientationChange;
    static inline Event<> onResolutionChange;

    static bool isLandscape();
    static void SetIsLandscape(bool isLandscape);

    /// Of the oldest canvas; throws when there is none.
    static Vec2 CanvasSize();
    /// Of the oldest that has a safe-area rectangle, or else `CanvasSize`.
    static Vec2 SafeAreaSize();
    static Vec2 GetReferenceResolution();
    /// Reaches only the canvases that have no camera yet.
    static void SetAllCanvasCamera(Ref<Camera> camera);
    static void SetAllReferenceResolutions(float x, float y);

    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();

    void UpdateReferenceResolution();
    void UpdateCanvasCamera();
    /// In landscape the rectangle keeps the full height.
    void ApplySafeArea();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

    Ref<Canvas> _canvas;
    Ref<CanvasScaler> _scaler;
    Ref<RectTransform> _safeAreaTransform;
};

/// Gives a canvas the interface camera as soon as there is one.
class AutoSetUiCamera : public Component {
public:
    static void Describe(Fields<AutoSetUiCamera>& fields);

    void Setup();

private:
    void OnCreate() override;
    void OnUpdate(float) override { Setup(); }

    Ref<Canvas> _canvas;
};
