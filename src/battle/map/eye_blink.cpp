/*
 * Blinks the eyes by scaling them to no height and back, then pausing for a random time. Each
 * round is a tween sequence that calls `BlinkLoop` again when it completes, and `_blinkSequence`
 * holds it so that the other methods can end it.
 */
#include "battle/map/eye_blink.h"

#include "engine/math/random.h"

namespace {

constexpr float kSecondsShut = 0.05f;

}  // namespace

void EyeBlink::Describe(Fields<EyeBlink>& fields) {
    fields.Optional("_closeEyeTime", &EyeBlink::_closeEyeTime);
    fields.Optional("_openEyeTime", &EyeBlink::_openEyeTime);
    fields.Optional("_waitTimeMin", &EyeBlink::_waitTimeMin);
    fields.Optional("_waitTimeMax", &EyeBlink::_waitTimeMax);
    fields.Required("eyeTransform", &EyeBlink::_eyeTransform);
    fields.Optional("isBlinking", &EyeBlink::_isBlinking);
}

void EyeBlink::BlinkLoop() {
    if (!_isBlinking) return;
    // Shared by all the eyes, so pairs that start together draw successive numbers and not the
    // same one.
    static RandomGenerator random(1);
    // One loop at a time: a second could not be ended by `CloseEyes`.
    _blinkSequence.Kill();
    // With the default times a round is 0.03 + 0.05 + 0.06 = 0.14 seconds of blinking and a pause
    // of 2 to 5.
    _blinkSequence = Tweens::Sequence(this)
                         .Append(Tweens::ScaleY(_eyeTransform, 0, _closeEyeTime))
                         .AppendWait(kSecondsShut)
                         .Append(Tweens::ScaleY(_eyeTransform, 1, _openEyeTime))
                         .AppendWait(random.Range(_waitTimeMin, _waitTimeMax))
                         .WhenComplete([this] { BlinkLoop(); });
}

void EyeBlink::CloseEyes() {
    // Otherwise the running round would open the eyes again.
    _blinkSequence.Kill();
    Tweens::ScaleY(_eyeTransform, 0, _closeEyeTime);
}

void EyeBlink::OpenEyes() {
    _blinkSequence.Kill();
    Tweens::ScaleY(_eyeTransform, 1, _openEyeTime);
}

void EyeBlink::StopBlinking() {
    _isBlinking = false;
    _blinkSequence.Kill();
}

void EyeBlink::StartBlinking() {
    // Set first, as `BlinkLoop` returns at once without it.
    _isBlinking = true;
    BlinkLoop();
}
