// A pair of eyes in the dark of the forest, blinking now and then.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

class EyeBlink : public Component {
public:
    static void Describe(Fields<EyeBlink>& fields);

    /// Blinks now and goes on blinking, unless `StopBlinking` holds.
    void BlinkLoop();
    /// These two end the blinking until the next `BlinkLoop`.
    void CloseEyes();
    void OpenEyes();
    void StopBlinking();
    void StartBlinking();

private:
    void OnStart() override { BlinkLoop(); }

    float _closeEyeTime = 0.03f;
    float _openEyeTime = 0.06f;
    float _waitTimeMin = 2;
    float _waitTimeMax = 5;
    Ref<Transform> _eyeTransform;
    bool _isBlinking = true;
    Tween _blinkSequence;
};
