/*
 * Turns a drag on the stick's rectangle into a direction and moves the knob to show it. Beginning
 * a drag notes where the base rests before a floating base jumps to the finger, and releasing puts
 * it back.
 */
#include "engine/input/joystick.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Base<Component>();
    fields.Required("Base", &Joystick::_base);
    fields.Required("Knob", &Joystick::_knob);
    fields.Optional("Radius", &Joystick::_radius);
    fields.Optional("Floating", &Joystick::_floats);
}

void Joystick::HandleDragBegin(const PointerEvent& event) {
    _isHeld = true;
    _restPosition = _base->AnchoredPosition();
    if (!_floats) return;
    const Vec2 finger = ScreenToLocal(*_base->Parent(), event.position);
    _base->SetLocalPosition({finger - _base->LocalRect().Center(), 0});
}

void Joystick::HandleDrag(const PointerEvent& event) {
    if (!_isHeld) return;
    const Vec2 reach = ScreenToLocal(*_base, event.position) - _base->LocalRect().Center();
    // With radius 110 a reach of 55 gives length 0.5 and one of 220 gives 1. The 1 keeps a zero
    // reach and radius from dividing by zero.
    Lean(reach / std::max({glm::length(reach), _radius, 1.f}));
}

void Joystick::Lean(Vec2 direction) {
    _direction = direction;
    if (_knob) _knob->SetAnchoredPosition(direction * _radius);
}

void Joystick::Release() {
    if (!std::exchange(_isHeld, false)) return;
    Lean(Vec2(0));
    if (_base) _base->SetAnchoredPosition(_restPosition);
}
