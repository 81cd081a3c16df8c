// A label that counts game time down, a second at a time, for as long as it is switched on.
#pragma once

#include <functional>

#include "engine/core/scene_object.h"

class Label;

class UITimeRemainCountdown : public Component {
public:
    static void Describe(Fields<UITimeRemainCountdown>& fields);

    /// `cb` is called once, when the time is up; with no time to count that is inside this call.
    void Setup(double second, std::string customTimeoutText = {}, std::function<void()> cb = {});

    std::function<void()> OnTimeOutCallback;

private:
    void OnEnable() override { _sinceTick = 0; }
    void OnUpdate(float dt) override;
    void SetText();

    Ref<Label> _txtTime;
    bool _canTextTimeOutEmpty = false;
    bool _onlyShowDayForMoreThan1Day = false;
    double _second = 0;
    std::string _customTimeoutText;
    bool _hasCalledCallback = false;
    float _sinceTick = 0;  // seconds
};
