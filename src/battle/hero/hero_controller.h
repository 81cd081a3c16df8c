// Steers the hero by the stick, and swaps his gun for its skill form while the skill is active.
//
// The skill is ready, then active, then cooling down. Its clocks run only while a wave is fought, and
// time left over from one phase is not carried into the next.
#pragma once

#include "combat/mover/joystick_controller.h"

enum class WeaponId : int;

namespace TD {
class Weapon;
}

/// The hero's template carries no weapon: his list holds only the one in use.
class HeroController : public TD::JoystickController {
public:
    NAMED_MEMBER_ENUM(State, CoolDown, WaitActive, Active);

    static void Describe(Fields<HeroController>& fields);

    /// Makes the gun and its skill form from their templates and their rows for that level. Once only.
    void SetWeapon(WeaponId weaponId, int weaponLevel);
    Ref<TD::Weapon> WeaponNormal() const { return _weaponNormal; }
    Ref<TD::Weapon> WeaponSkill() const { return _weaponSkill; }
    /// Puts the weapon of the current state in use: its object is switched on, and the other's off.
    void UpdateWeapon();
    void EnableRadarRenderer(bool isVisible);

    void UpdateDT(float dt) override;

    State CurrentState() const { return _state; }
    /// Nothing unless the skill is ready.
    void ActiveSkill();
    /// Ready, from any state.
    void ResetSkill();

    // In seconds: what is left of each phase, and its whole length.
    float GetCoolDown() const { return _skillCoolDown - _coolDownTimer; }
    float GetActiveCoolDown() const { return _skillActiveTime - _activeTimer; }
    float GetMaxCoolDown() const { return _skillCoolDown; }
    float GetMaxActiveCoolDown() const { return _skillActiveTime; }

private:
    void UpdateSkill(float dt);

    float _skillActiveTime = 3;
    float _skillCoolDown = 10;
    Ref<SceneObject> _runningSmoke;
    float _coolDownTimer = 0;
    float _activeTimer = 0;
    WeaponId _weaponId{};
    Ref<TD::Weapon> _weaponNormal;
    Ref<TD::Weapon> _weaponSkill;
    State _state = State::CoolDown;
};
