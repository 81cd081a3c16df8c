/*
 * Builds endless tweens for small motions. Each `Begin` makes one that loops forever and returns
 * it, and all but the shake first put the object in a fixed starting state, so that a restart does
 * not carry on from a half finished move. `ShuttleEffect` describes the two ends and the time that
 * both moving effects use.
 */
#include "ui/motion/loop_effects.h"

void ShuttleEffect::Describe(Fields<ShuttleEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("_fromPos", &ShuttleEffect::_fromPos);
    fields.Optional("_endPos", &ShuttleEffect::_endPos);
    fields.Optional("_time", &ShuttleEffect::_time);
}

void MoveLoopEffect::Describe(Fields<MoveLoopEffect>& fields) {
    fields.Base<ShuttleEffect>();
    fields.Required("_trans", &MoveLoopEffect::_trans);
}

Tween MoveLoopEffect::Begin() {
    _trans->SetLocalPosition(Vec3(_fromPos, 0));
    // Yoyo runs back along the same path, so the object does not snap from `_endPos` to
    // `_fromPos`.
    return Tweens::LocalPosition(_trans, Vec3(_endPos, 0), _time).Looping(kLoopForever, LoopType::Yoyo);
}

void UIMoveLoopEffect::Describe(Fields<UIMoveLoopEffect>& fields) {
    fields.Base<ShuttleEffect>();
    fields.Required("_rTrans", &UIMoveLoopEffect::_rTrans);
}

Tween UIMoveLoopEffect::Begin() {
    // Measured from the anchors, where `MoveLoopEffect` uses the local position, so the same
    // numbers may give another place.
    _rTrans->SetAnchoredPosition(_fromPos);
    return Tweens::AnchoredPosition(_rTrans, _endPos, _time).Looping(kLoopForever, LoopType::Yoyo);
}

void UIRotateLoopEffect::Describe(Fields<UIRotateLoopEffect>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &UIRotateLoopEffect::_rTrans);
    fields.Optional("_initEulers", &UIRotateLoopEffect::_initEulers);
    fields.Optional("_rotationEulers", &UIRotateLoopEffect::_rotationEulers);
    fields.Optional("_timePerCycle", &UIRotateLoopEffect::_timePerCycle);
    fields.Optional("_mode", &UIRotateLoopEffect::_mode);
    fields.Optional("_loopType", &UIRotateLoopEffect::_loopType);
}

Tween UIRotateLoopEffect::Begin() {
    _rTrans->SetRotation(FromEuler(_initEulers));
    // The loop type is a field here, so a template can choose it, where the other effects are
    // fixed to yoyo.
    return Tweens::Rotation(_rTrans, _rotationEulers, _timePerCycle, _mode).Looping(kLoopForever, _loopType);
}

void UIPunchScaleEffect::Describe(Fields<UIPunchScaleEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("originScale", &UIPunchScaleEffect::originScale);
    fields.Optional("punch", &UIPunchScaleEffect::punch);
    fields.Optional("time", &UIPunchScaleEffect::time);
}

void UIPunchScaleEffect::OnDisable() {
    LoopEffect::OnDisable();
    // The effect may be switched off in the middle of a punch, which would otherwise leave the
    // object at that size.
    GetTransform().SetLocalScale(originScale);
}

Tween UIPunchScaleEffect::Begin() {
    GetTransform().SetLocalScale(originScale);
    return Tweens::PunchScale(GetTransform(), punch, time, 1).Looping(kLoopForever, LoopType::Yoyo);
}

void UIShakePosEffect::Describe(Fields<UIShakePosEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("_shakePower", &UIShakePosEffect::_shakePower);
    fields.Optional("_shakeVibrato", &UIShakePosEffect::_shakeVibrato);
    fields.Optional("_time", &UIShakePosEffect::_time);
}

Tween UIShakePosEffect::Begin() {
    // No start is set beforehand, so it shakes about wherever the object stands.
    return Tweens::ShakePosition(GetTransform(), _shakePower, _time, _shakeVibrato)
        .Looping(kLoopForever, LoopType::Yoyo);
}
