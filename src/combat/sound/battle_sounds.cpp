/*
 * Describes which sounds belong to units, weapons, projectiles and explosions, and passes ticks on
 * to the repeating ones. Those keep no clock of their own: they advance only by the `dt` that
 * their owner hands in, and a sound that was not described is skipped.
 */
#include "combat/sound/battle_sounds.h"

namespace TD {

void UnitSound::Describe(Fields<UnitSound>& fields) {
    fields.Optional("_appear", &UnitSound::_appear);
    fields.Optional("_idleSound", &UnitSound::_idleSound);
    fields.Optional("_takeDamage", &UnitSound::_takeDamage);
    fields.Optional("_die", &UnitSound::_die);
    fields.Optional("_walkSound", &UnitSound::_walkSound);
}

void UnitSound::PlayIdle(float dt) {
    // While this is not called the idle timer stands still, and it carries on from there
    // afterwards.
    if (_idleSound) _idleSound->UpdateDt(dt);
}

void UnitSound::PlayWalk(float dt) {
    if (_walkSound) _walkSound->UpdateDt(dt);
}

void WeaponSound::Describe(Fields<WeaponSound>& fields) {
    fields.Optional("_shoot", &WeaponSound::_shoot);
}

void ProjectileSound::Describe(Fields<ProjectileSound>& fields) {
    fields.Optional("_start", &ProjectileSound::_start);
    fields.Optional("_hit", &ProjectileSound::_hit);
    fields.Optional("_end", &ProjectileSound::_end);
    fields.Optional("_soundLoop", &ProjectileSound::_soundLoop);
}

void ProjectileSound::UpdateDt(float dt) {
    if (_soundLoop) _soundLoop->UpdateDt(dt);
}

void ProjectileSound::OnEnable() {
    // An object that is switched on again would otherwise resume in the middle of its loop and
    // skip the delay.
    if (_soundLoop) _soundLoop->Reset();
}

void ExplosionSound::Describe(Fields<ExplosionSound>& fields) {
    fields.Optional("_start", &ExplosionSound::_start);
}

}  // namespace TD
