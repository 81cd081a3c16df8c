// Motions that draw the eye to a widget when they are asked to: a counted punch and two shakes.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

class UIPunchScaleLimitCountEffect : public Component {
public:
    static void Describe(Fields<UIPunchScaleLimitCountEffect>& fields);

    void ShowEffect();

private:
    float _duration = 0.5f;  // of one punch
    int _loopCount = 2;
    Vec3 _originScale{1};
    Vec3 _punch{0.1f, 0.1f, 1};
    Tween _tween;
};

/// What the two shakes of the rotation share.
class RotationShake : public Component {
public:
    static void Describe(Fields<RotationShake>& fields);

    /// The angle of this moment becomes the one that `ForceStop` returns to.
    void Play();
    void ForceStop();

protected:
    float _time = 0.5f;
    bool _isLoop = false;

private:
    void OnEnable() override;
    void OnDisable() override { ForceStop(); }

    virtual Tween MakeShake() = 0;

    bool _autoPlay = true;
    Vec3 _originAngle{1};
    Tween _tween;
};

/// Random jolts that die down.
class UIShakeEffect : public RotationShake {
public:
    static void Describe(Fields<UIShakeEffect>& fields);

private:
    Tween MakeShake() override;

    float _shakePower = 10;  // degrees
};

/// An even wobble about the upright, where it also ends.
class UIShakeNormalEffect : public RotationShake {
    Tween MakeShake() override;
};
