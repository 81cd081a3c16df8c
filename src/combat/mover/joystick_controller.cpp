/*
 * Turns the stick's direction into movement, animation and sound for one unit. Each tick
 * `UpdateDT` stores the input and passes to `Walk` if its length exceeds `_minMoveThreshold`, else
 * to `Stand`. While paused it does neither, and the stored input stays as last read.
 */
#include "combat/mover/joystick_controller.h"

#include "combat/core/bounds.h"
#include "combat/core/utils.h"
#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit.h"
#include "combat/view/unit_renderer.h"
#include "engine/input/joystick.h"

namespace TD {

void JoystickController::Describe(Fields<JoystickController>& fields) {
    fields.Base<UnitController>();
    fields.Optional("_joystick", &JoystickController::_joystick);
    fields.Optional("_minMoveThreshold", &JoystickController::_minMoveThreshold);
    fields.Optional("_hasBound", &JoystickController::_hasBound);
    fields.Optional("_minBound", &JoystickController::_minBound);
    fields.Optional("_maxBound", &JoystickController::_maxBound);
    fields.Optional("_boundAnchor", &JoystickController::_boundAnchor);
}

void JoystickController::UpdateDT(float dt) {
    if (Pause) return;
    _moveInput = _joystick ? _joystick->Direction() : Vec2(0);
    _isMoving = glm::length(_moveInput) > _minMoveThreshold;
    _isMoving ? Walk(dt) : Stand(dt);
}

void JoystickController::Stand(float dt) {
    if (const auto view = _unit->Renderer()) view->Idle();
    if (const auto sound = _unit->Sound()) sound->PlayIdle(dt);
}

void JoystickController::Walk(float dt) {
    const float push = glm::length(_moveInput);
    // Facing needs the bare direction and pace needs the push. Input (0.3, 0.4) gives push 0.5 and
    // direction (0.6, 0.8); at speed 4, `dt` 0.1 and scale 1 the step is 0.2.
    const Vec2 direction = Normalized(_moveInput);
    const Vec3 position = GetTransform().Position();
    Vec2 next = Vec2(position) + direction * _unit->GetSpeed() * push * dt * Define::GlobalSpeedScale;
    // The margin narrows both ends: bounds 0 to 10 with an anchor of 1 allow 1 to 9.
    if (_hasBound) next = ClampLowFirst(next, _minBound + _boundAnchor, _maxBound - _boundAnchor);
    GetTransform().SetPosition({next, position.z});

    if (const auto view = _unit->Renderer()) {
        view->Rotate(direction);
        view->Walk();
        view->SetTimeScale(push);
    }
    if (const auto sound = _unit->Sound()) sound->PlayWalk(dt);
}

}  // namespace TD
