// Throwing an interface object along an arc. Points and heights are in world units.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

class Camera;

/// A jump that code describes and awaits.
class RectTransformDoJump : public Component {
public:
    static void Describe(Fields<RectTransformDoJump>& fields);

    Ref<Camera> Cam() const { return _cam; }
    void SetCam(Ref<Camera> cam) { _cam = cam; }
    Ref<RectTransform> GetRectTransform() const { return _rTrans; }

    Task<> PlayAsync(Vec2 from, Vec2 to, float duration, float delay, int jumpPower, int jumpNumber,
                     Ease ease, bool inactiveWhenComplete);
    /// Between the places where the two cameras show the two objects. A null camera is `Cam`.
    Task<> PlayAsync(const Transform& from, const Transform& to, Ref<Camera> fromCam, Ref<Camera> toCam,
                     float duration, float delay, int jumpPower, int jumpNumber, Ease ease,
                     bool inactiveWhenComplete);

private:
    Vec2 InOwnView(const Transform& place, Ref<Camera> viewer) const;

    Ref<Camera> _cam;
    Ref<RectTransform> _rTrans;
    Tween _jump;
};

/// The space of the jumper, then that of its target: the interface camera's or the main camera's.
NAMED_ENUM(DoJumpType, UIToUI, RealToReal, UIToReal, RealToUI);

/// A jump of its own object that a template describes. Switching it off calls the jump off.
class TransformDoJump : public Component {
public:
    static void Describe(Fields<TransformDoJump>& fields);

    /// Does nothing unless both transforms are set.
    void Play();
    void Play(Vec3 fromPos, Vec3 toPos);

    DoJumpType Type = DoJumpType::UIToUI;
    Ref<Transform> FromTrans;
    Ref<Transform> ToTrans;
    /// Added to the target, in the target's space.
    Vec3 Offset{0};
    float Duration = 0;
    float Delay = 0;
    Event<> OnComplete;

private:
    void OnEnable() override;
    void OnDisable() override { _tweener.Kill(); }

    Vec3 InOwnSpace(Vec3 target) const;

    float _jumpPower = 1;
    int _jumpNumber = 1;
    Ease _jumpEase = Ease::Linear;
    bool _autoPlay = false;
    bool _inactiveAfterPlay = true;
    Tween _tweener;
};
