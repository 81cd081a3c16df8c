// Endless motions that run exactly while their component is live.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"

class LoopEffect : public Component {
protected:
    void OnDisable() override { _tween.Kill(); }

private:
    void OnEnable() override { _tween = Begin().WithEase(Ease::Linear); }

    /// Puts the object at its start and returns the looping tween.
    virtual Tween Begin() = 0;

    Tween _tween;
};

/// Back and forth between two positions.
class ShuttleEffect : public LoopEffect {
public:
    static void Describe(Fields<ShuttleEffect>& fields);

protected:
    Vec2 _fromPos{0};
    Vec2 _endPos{0};
    float _time = 0.5f;  // of one way
};

/// Between local positions.
class MoveLoopEffect : public ShuttleEffect {
public:
    static void Describe(Fields<MoveLoopEffect>& fields);

private:
    Tween Begin() override;

    Ref<Transform> _trans;
};

/// Between anchored positions.
class UIMoveLoopEffect : public ShuttleEffect {
public:
    static void Describe(Fields<UIMoveLoopEffect>& fields);

private:
    Tween Begin() override;

    Ref<RectTransform> _rTrans;
};

class UIRotateLoopEffect : public LoopEffect {
public:
    static void Describe(Fields<UIRotateLoopEffect>& fields);

private:
    Tween Begin() override;

    Ref<RectTransform> _rTrans;
    Vec3 _initEulers{0};
    Vec3 _rotationEulers{0};
    float _timePerCycle = 0.5f;
    RotateMode _mode = RotateMode::Fast;
    LoopType _loopType = LoopType::Restart;
};

class UIPunchScaleEffect : public LoopEffect {
public:
    static void Describe(Fields<UIPunchScaleEffect>& fields);

    Vec3 originScale{1};
    Vec3 punch{0.1f, 0.1f, 1};
    float time = 0.5f;

private:
    void OnDisable() override;
    Tween Begin() override;
};

/// Leaves the object where the last jolt took it.
class UIShakePosEffect : public LoopEffect {
public:
    static void Describe(Fields<UIShakePosEffect>& fields);

private:
    Tween Begin() override;

    float _shakePower = 10;
    int _shakeVibrato = 5;
    float _time = 0.5f;
};
