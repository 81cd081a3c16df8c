// Walks a unit as an on-screen stick directs.
#pragma once

#include "combat/mover/unit_controller.h"

class Joystick;

namespace TD {

class JoystickController : public UnitController {
public:
    static void Describe(Fields<JoystickController>& fields);

    /// Without one the unit stands as if the stick were at rest.
    Ref<Joystick> GetJoystick() const { return _joystick; }
    void SetJoystick(Ref<Joystick> joystick) { _joystick = joystick; }

    void Play() override {}
    /// The unit's pace and that of its animation follow how far the stick is pushed.
    void UpdateDT(float dt) override;
    void ApplyControlled(bool isControlled) override { Pause = isControlled; }

protected:
    Ref<Joystick> _joystick;
    float _minMoveThreshold = 0.1f;
    bool _hasBound = false;
    Vec2 _minBound{};
    Vec2 _maxBound{};
    float _boundAnchor = 0;  // the margin kept inside the bounds on every side
    Vec2 _moveInput{};       // as read in the last tick
    bool _isMoving = false;

private:
    void Stand(float dt);
    void Walk(float dt);
};

}  // namespace TD
