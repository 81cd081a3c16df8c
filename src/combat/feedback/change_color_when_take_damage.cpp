/*
 * Tints a skeleton when its unit is hit and turns it white again when the time is up. The unit's
 * events drive it: the damage event starts the countdown and the tick event runs it down.
 */
#include "combat/feedback/change_color_when_take_damage.h"

#include "combat/unit/unit.h"
#include "engine/skeleton/skeleton_animation.h"

namespace TD {

void ChangeColorWhenTakeDamage::Describe(Fields<ChangeColorWhenTakeDamage>& fields) {
    fields.Required("_unit", &ChangeColorWhenTakeDamage::_unit);
    fields.Required("_skeletonAnim", &ChangeColorWhenTakeDamage::_skeletonAnim);
    fields.Optional("_color", &ChangeColorWhenTakeDamage::_color);
    fields.Optional("_duration", &ChangeColorWhenTakeDamage::_duration);
}

void ChangeColorWhenTakeDamage::Play() {
    _timer = _duration;
    _skeletonAnim->SetTint(_color);
}

void ChangeColorWhenTakeDamage::UpdateDt(float dt) {
    // Leaving early at rest means that white is set once, at the end of a flash, and not on every
    // tick.
    if (_timer <= 0) return;
    _timer -= dt;
    if (_timer <= 0) _skeletonAnim->SetTint(kWhite);
}

void ChangeColorWhenTakeDamage::OnStart() {
    _unit->OnTakeDamage.Add(this, &ChangeColorWhenTakeDamage::Play);
    _unit->OnUpdateDt.Add(this, &ChangeColorWhenTakeDamage::UpdateDt);
}

}  // namespace TD
