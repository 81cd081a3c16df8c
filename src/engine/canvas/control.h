// The base of what the player operates: buttons, toggles, sliders and drop-downs.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/input/pointer_handlers.h"

/// `Press` draws the control's branch smaller and darker while it is held, and gray while it is not
/// interactable. It changes no transform and no colour, so it never fights a tween.
NAMED_ENUM(ControlFeedback, None, Press);

/// Whether setting a control's value raises its change event.
enum class Notify { Yes, No };

class Control : public Component, public PressHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// The control's own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Live and interactable, as are all canvas groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return _fingersDown > 0 && _interactable; }

    ControlFeedback Feedback() const { return _feedback; }
    void SetFeedback(ControlFeedback feedback) { _feedback = feedback; }

protected:
    void HandlePointerDown(const PointerEvent&) override { ++_fingersDown; }
    void HandlePointerUp(const PointerEvent&) override { --_fingersDown; }

private:
    bool _interactable = true;
    ControlFeedback _feedback = ControlFeedback::Press;
    int _fingersDown = 0;
};
