/*
 * Times a press from update to update: a pointer down starts the wait, and the first update past
 * the threshold ends it and raises the event.
 */
#include "ui/button/ui_long_press_event_trigger.h"

#include "engine/core/time.h"

void UILongPressEventTrigger::Describe(Fields<UILongPressEventTrigger>& fields) {
    fields.Base<Component>();
    fields.Optional("durationThreshold", &UILongPressEventTrigger::durationThreshold);
    fields.Optional("onLongPress", &UILongPressEventTrigger::onLongPress);
}

void UILongPressEventTrigger::HandlePointerDown(const PointerEvent&) {
    _timePressStarted = Time::Now();
    _isWaiting = true;
}

void UILongPressEventTrigger::OnUpdate(float) {
    if (!_isWaiting || Time::Now() - _timePressStarted <= durationThreshold) return;
    // Cleared first, so a wait begun by a listener is kept.
    _isWaiting = false;
    onLongPress.Invoke();
}
