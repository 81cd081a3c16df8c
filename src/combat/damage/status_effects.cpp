/*
 * Runs the effects that a hit leaves on a unit, and the unit's regeneration. Damage over time,
 * knockback and stun first advance their clock and then test for expiry, so the tick that reaches
 * the end no longer acts. An expired effect merely stops acting; it does not remove itself. A buff
 * works differently: it only counts time here, and its bonus is added and removed by a pair of
 * calls.
 */
#include "combat/damage/status_effects.h"

#include "combat/unit/unit.h"

namespace TD {

void BuffData::Describe(Fields<BuffData>& fields) {
    fields.Optional("Id", &BuffData::Id);
    fields.Optional("Pernament", &BuffData::Pernament);
    fields.Optional("Duration", &BuffData::Duration);
    fields.Optional("Stackable", &BuffData::Stackable);
    fields.Optional("Effect", &BuffData::Effect);
    fields.Optional("StatBonus", &BuffData::StatBonus);
}

void DOTData::Describe(Fields<DOTData>& fields) {
    fields.Optional("Stackable", &DOTData::Stackable);
    fields.Optional("StartTime", &DOTData::StartTime);
    fields.Optional("Interval", &DOTData::Interval);
    fields.Optional("Duration", &DOTData::Duration);
    fields.Optional("Permanent", &DOTData::Permanent);
    fields.Optional("DamageAddPercent", &DOTData::DamageAddPercent);
    fields.Optional("DamageAddValue", &DOTData::DamageAddValue);
    fields.Optional("IsCanCrit", &DOTData::IsCanCrit);
    fields.Optional("Element", &DOTData::Element);
    fields.Optional("Effect", &DOTData::Effect);
}

void KnockbackData::Describe(Fields<KnockbackData>& fields) {
    fields.Optional("Force", &KnockbackData::Force);
    fields.Optional("Duration", &KnockbackData::Duration);
    fields.Optional("Stackable", &KnockbackData::Stackable);
    fields.Optional("Effect", &KnockbackData::Effect);
}

void StunData::Describe(Fields<StunData>& fields) {
    fields.Optional("Stackable", &StunData::Stackable);
    fields.Optional("Duration", &StunData::Duration);
    fields.Optional("Effect", &StunData::Effect);
}

void Buff::GiveTo(UnitStatBonus& bonus) {
    // Call this once for each buff: a second call would overwrite the copy, and the first bonus
    // could no longer be matched when it is taken back.
    _given = _data->StatBonus;
    if (_given) bonus.Merge(*_given);
}

void Buff::TakeBackFrom(UnitStatBonus& bonus) const {
    if (_given) bonus.RemoveMerge(*_given);
}

void DOT::UpdateDt(float dt) {
    _time += dt;
    if (IsExpired()) return;
    // The first hit waits for `StartTime`, and the interval is counted only from there. With a
    // start of 0.5, an interval of 1 and a duration of 3, hits fall at about 0.5, 1.5 and 2.5
    // seconds.
    const bool isDue =
        _isStarted ? Utils::Elapse(_timeInterval, dt, _data->Interval) : _time >= _data->StartTime;
    if (!isDue) return;
    // Set before the hit because the effect may be gone after it. For the same reason no member
    // may be touched once `DealDamage` has returned.
    _isStarted = true;
    DealDamage();
}

void DOT::DealDamage() const {
    const Ref<Unit> attacker = AttackerOf(_weaponBy);
    // Without an attacker there are no stats to roll from, so the effect runs on but does no
    // damage.
    if (!attacker) return;
    // The hit's listeners may reset the target, which ends this effect before the hit is over.
    const std::shared_ptr<const DOTData> data = _data;
    Damage damage{.WeaponBy = _weaponBy, .Element = data->Element, .Effect = &data->Effect};
    // Rolled anew for each hit, so the attacker's present stats count and each hit may be critical
    // on its own.
    damage.RollAmount(*attacker, data->DamageAddPercent, data->DamageAddValue, data->IsCanCrit);
    _target->TakeDamage(damage);
}

Knockback::Knockback(std::shared_ptr<const KnockbackData> data, Ref<Weapon> weaponBy, Ref<Unit> target)
    : StatusEffect(std::move(data), weaponBy, target) {
    // The direction is fixed here for the whole push. Without an attacker it stays zero, and the
    // target is then held in place but not moved.
    if (const Ref<Unit> attacker = AttackerOf(weaponBy))
        _direction = Normalized(target->GetTransform().Position() - attacker->GetTransform().Position());
}

void Knockback::UpdateDt(float dt) {
    _time += dt;
    if (IsExpired()) return;
    _target->SetIsControlled(true);
    Transform& transform = _target->GetTransform();
    // A force of 100 over 0.5 seconds pushes the unit about 100 x 0.05 x 0.5 = 2.5 units.
    transform.SetPosition(transform.Position() + _direction * _data->Force * dt * Define::GlobalSpeedScale);
}

void Stun::UpdateDt(float dt) {
    _time += dt;
    if (!IsExpired()) _target->SetIsControlled(true);
}

void HealthOT::UpdateDt(float dt) {
    const double amount = By->GetHPRecovery();
    // While there is nothing to recover the timer is not advanced, so the interval pauses and
    // later resumes where it stood.
    if (amount > 0 && Utils::Elapse(_timeInterval, dt, By->GetHPRecoveryInterval()))
        By->Heal(HealthRecovery{.Amount = amount, .Effect = &Effect});
}

}  // namespace TD
