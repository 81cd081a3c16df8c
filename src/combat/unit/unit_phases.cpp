/*
 * Runs the timers of both phases and asks the unit's view for the matching animation on every
 * tick. The timers only count up, so Reset must come before a phase is used again.
 */
#include "combat/unit/unit_phases.h"

#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit.h"
#include "combat/view/unit_renderer.h"

namespace TD {

void UnitAppear::Describe(Fields<UnitAppear>& fields) {
    fields.Required("_unit", &UnitAppear::_unit);
    fields.Optional("_appearTime", &UnitAppear::_appearTime);
}

void UnitAppear::UpdateDt(float dt) {
    _timer += dt;
    // The sound waits for the first tick that moves the timer above 0, and plays once until Reset.
    if (_timer > 0 && !_hasPlayedSound) {
        _hasPlayedSound = true;
        if (const Ref<UnitSound> sound = _unit->Sound()) sound->PlayAppear();
    }
    if (const Ref<UnitRenderer> renderer = _unit->Renderer())
        _timer < _appearTime ? renderer->Appear() : renderer->Idle();
}

void UnitAppear::Reset() {
    _timer = 0;
    _hasPlayedSound = false;
}

void UnitDie::Describe(Fields<UnitDie>& fields) {
    fields.Required("_unit", &UnitDie::_unit);
    fields.Optional("_dieTime", &UnitDie::_dieTime);
    fields.Optional("_deleteWhenComplete", &UnitDie::_deleteWhenComplete);
}

void UnitDie::UpdateDt(float dt) {
    if (const Ref<UnitRenderer> renderer = _unit->Renderer()) renderer->Die();
    // At 0 the timer stays put: IsComplete holds at once (0 >= 0), but Delete below is not
    // reached.
    if (_dieTime <= 0) return;
    _timer += dt;
    if (_timer >= _dieTime && _deleteWhenComplete) _unit->Delete();
}

}  // namespace TD
