/*
 * Gathers frame time and takes one from the remaining seconds for each full second, writing the
 * label after each step. Setup starts a countdown and writes at once; without it the serialized
 * seconds run down. From zero on, the label has its time-out text.
 */
#include "ui/text/ui_time_remain_countdown.h"

#include "engine/text/label.h"
#include "foundation/time/date_utils.h"

void UITimeRemainCountdown::Describe(Fields<UITimeRemainCountdown>& fields) {
    fields.Base<Component>();
    fields.Required("_txtTime", &UITimeRemainCountdown::_txtTime);
    fields.Optional("_canTextTimeOutEmpty", &UITimeRemainCountdown::_canTextTimeOutEmpty);
    fields.Optional("_onlyShowDayForMoreThan1Day", &UITimeRemainCountdown::_onlyShowDayForMoreThan1Day);
    fields.Optional("_second", &UITimeRemainCountdown::_second);
    fields.Optional("_customTimeoutText", &UITimeRemainCountdown::_customTimeoutText);
}

void UITimeRemainCountdown::Setup(double second, std::string customTimeoutText, std::function<void()> cb) {
    _second = second;
    _customTimeoutText = std::move(customTimeoutText);
    OnTimeOutCallback = std::move(cb);
    _hasCalledCallback = false;
    _sinceTick = 0;
    // Comes last, since with no time left it calls the callback at once.
    SetText();
}

void UITimeRemainCountdown::OnUpdate(float dt) {
    _sinceTick += dt;
    if (_sinceTick < 1) return;
    // Keeps the fraction: 1.25 leaves 0.25. A long frame takes one step, and the following frames
    // catch up.
    _sinceTick -= 1;
    _second -= 1;
    SetText();
}

void UITimeRemainCountdown::SetText() {
    if (_second > 0) {
        const TimeSpan left = TimeSpan::FromSeconds(_second);
        return _txtTime->SetText(_onlyShowDayForMoreThan1Day ? DateUtils::ParseTimeSpanToString2(left)
                                                             : DateUtils::ParseTimeSpanToString(left));
    }
    // A custom text is shown whenever there is one; otherwise the flag chooses a blank label over
    // the zeros.
    _txtTime->SetText(!_customTimeoutText.empty() || _canTextTimeOutEmpty ? _customTimeoutText : "00:00:00");

    // The callback may set up the next countdown, which replaces it and is owed a call of its own.
    if (std::exchange(_hasCalledCallback, true)) return;
    if (const auto callback = OnTimeOutCallback) callback();
}
