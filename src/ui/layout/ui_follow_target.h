// Keeps an interface object over something in the world.
#pragma once

#include "engine/canvas/canvas.h"

/// Moves its object only when the target or the camera has changed since it last did.
class UIFollowTarget : public Component {
public:
    static void Describe(Fields<UIFollowTarget>& fields);

    /// Where `cam` shows `targetPos`, from the middle of the canvas and in its units.
    static Vec3 GetScreenPosition(const Transform& transform, Vec3 targetPos, const Canvas& canvas,
                                  const Camera& cam);

    CanvasMode CanvasRenderMode() const { return _canvas ? _canvas->Mode() : CanvasMode::World; }

    /// Goes there at once.
    void SetFollowTarget(Ref<Transform> target);
    /// Stays where it is.
    void ForgetTarget() { SetFollowTarget(nullptr); }

private:
    void OnStart() override;
    /// Late, so that the target and the camera have made this frame's moves.
    void OnLateUpdate(float) override { Follow(); }
    void OnDisable() override { _oldTarget = nullptr; }

    void Follow();
    void PlaceOver(Vec3 point);

    Ref<Camera> _cam;  // sees the target
    Ref<Transform> _target;
    Ref<Canvas> _canvas;  // the nearest by default
    Vec3 _offset{0};      // world units

    Vec3 _oldTargetPos{-10000, 0, 0};
    float _oldCameraSize = 0;
    Vec3 _oldCameraPos{0};
    Ref<Transform> _oldTarget;
};
