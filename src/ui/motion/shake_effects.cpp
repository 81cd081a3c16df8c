/*
 * Shows a widget's motion by killing the tween in hand, setting or recording a rest pose, and
 * keeping the new tween for the next call. The punch starts anew from a fixed scale. The two
 * shakes share play and stop in their base and differ only in the tween that `MakeShake` builds.
 */
#include "ui/motion/shake_effects.h"

void UIPunchScaleLimitCountEffect::Describe(Fields<UIPunchScaleLimitCountEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("_duration", &UIPunchScaleLimitCountEffect::_duration);
    fields.Optional("_loopCount", &UIPunchScaleLimitCountEffect::_loopCount);
    fields.Optional("_originScale", &UIPunchScaleLimitCountEffect::_originScale);
    fields.Optional("_punch", &UIPunchScaleLimitCountEffect::_punch);
    fields.Handler("ShowEffect", &UIPunchScaleLimitCountEffect::ShowEffect);
}

void UIPunchScaleLimitCountEffect::ShowEffect() {
    // The kill comes first, or the old punch could go on writing the scale after the reset. The
    // reset keeps a call made mid-punch from taking a swollen scale as its start. With the
    // defaults, two loops of 0.5 seconds last one second.
    _tween.Kill();
    GetTransform().SetLocalScale(_originScale);
    _tween = Tweens::PunchScale(GetTransform(), _punch, _duration, 1).Looping(_loopCount, LoopType::Yoyo);
}

void RotationShake::Describe(Fields<RotationShake>& fields) {
    fields.Base<Component>();
    fields.Optional("_time", &RotationShake::_time);
    fields.Optional("_isLoop", &RotationShake::_isLoop);
    fields.Optional("_autoPlay", &RotationShake::_autoPlay);
    fields.Optional("_originAngle", &RotationShake::_originAngle);
    fields.Handler("Play", &RotationShake::Play);
    fields.Handler("ForceStop", &RotationShake::ForceStop);
}

void RotationShake::Play() {
    _originAngle = GetTransform().LocalEulerAngles();
    _tween.Kill();
    _tween = MakeShake().Looping(_isLoop ? kLoopForever : 1, LoopType::Yoyo);
}

void RotationShake::ForceStop() {
    // Killed before the angle is restored, so that the tween cannot turn the object away again.
    _tween.Kill();
    GetTransform().SetLocalEulerAngles(_originAngle);
}

void RotationShake::OnEnable() {
    if (_autoPlay) Play();
}

void UIShakeEffect::Describe(Fields<UIShakeEffect>& fields) {
    fields.Base<RotationShake>();
    fields.Optional("_shakePower", &UIShakeEffect::_shakePower);
}

Tween UIShakeEffect::MakeShake() {
    return Tweens::ShakeRotation(GetTransform(), _shakePower, _time);
}

Tween UIShakeNormalEffect::MakeShake() {
    // `_time` covers four swings, not the whole wobble. At 0.5 a swing takes 0.125 seconds, so the
    // ten swings and the return last 1.375 seconds, or 1.35 when looped.
    constexpr float kLoopedReturnTime = 0.1f;
    const float swingTime = _time * 0.25f;
    const Tween wobble = Tweens::Sequence(GetTransform());
    const auto turn = [&](float degrees, float seconds) {
        wobble.Append(Tweens::LocalRotation(GetTransform(), {0, 0, degrees}, seconds));
    };
    for (const float degrees : {10.f, 8.f, 6.f, 4.f, 2.f}) {
        turn(degrees, swingTime);
        // The mirrored side as a positive angle: 350 degrees is the same pose as minus 10.
        turn(360 - degrees, swingTime);
    }
    turn(0, _isLoop ? kLoopedReturnTime : swingTime);
    return wobble;
}
