// Raises an event once when a finger has rested on its object for a while.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/input/pointer_handlers.h"

class UILongPressEventTrigger : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Fields<UILongPressEventTrigger>& fields);

    void HandlePointerDown(const PointerEvent&) override;
    void HandlePointerUp(const PointerEvent&) override { _isWaiting = false; }
    void HandlePointerExit(const PointerEvent&) override { _isWaiting = false; }

    /// Seconds of game time, which the press has to exceed.
    float durationThreshold = 1;
    Event<> onLongPress;

private:
    void OnUpdate(float) override;

    bool _isWaiting = false;  // a finger is down and has not raised the event yet
    double _timePressStarted = 0;
};
