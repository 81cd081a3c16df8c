/*
 * Turns the recipe of a hit into the parts that land on a target. The impact and the heal are
 * worked out at once from the attacker's current stats, reached through the weapon. The lasting
 * effects are only built around their shared record and find their own numbers later, tick by
 * tick. An empty optional stands for a part that does not apply.
 */
#include "combat/damage/damage.h"

#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"
#include "engine/math/random.h"

namespace TD {

namespace {

// Serves the four lasting effects. The record is tested as well as the flag because an effect
// dereferences it without a check. The attacker is not looked at here, so the effect itself has to
// cope with a weapon or unit that is gone.
template <class Effect, class Record>
std::optional<Effect> MakeIf(bool isFlagged, const std::shared_ptr<Record>& record, Ref<Weapon> weaponBy,
                             Ref<Unit> target) {
    if (!isFlagged || !record) return std::nullopt;
    return Effect(record, weaponBy, target);
}

}  // namespace

Ref<Unit> AttackerOf(Ref<Weapon> weapon) {
    return weapon ? weapon->GetUnit() : Ref<Unit>();
}

void Damage::RollAmount(const Unit& attacker, float addPercent, double addValue, bool mayBeCritical) {
    // The percentage scales only the attack, while a critical hit scales the flat value too.
    // Attack 100, 0.5 and a flat 20 give 20 + 100 x 1.5 = 170, and critical damage of 0.5 raises
    // that to 255.
    Amount = addValue + attacker.GetAttack(Element) * (1 + addPercent);
    const float rate = attacker.GetCritRate();
    // The tests stop at the first that fails, so a random value is drawn only when a critical hit
    // is possible.
    IsCritical = mayBeCritical && rate > 0 && rate > GlobalRandom().Value();
    if (IsCritical) Amount *= 1 + attacker.GetCritDamage();
}

void DamageData::Describe(Fields<DamageData>& fields) {
    fields.Optional("Element", &DamageData::Element);
    fields.Optional("AttackAddPercent", &DamageData::AttackAddPercent);
    fields.Optional("AttackAddValue", &DamageData::AttackAddValue);
    fields.Optional("IsCritical", &DamageData::IsCritical);
    fields.Optional("Effect", &DamageData::Effect);
}

void HealthRecoveryData::Describe(Fields<HealthRecoveryData>& fields) {
    fields.Optional("AttackAddPercent", &HealthRecoveryData::AttackAddPercent);
    fields.Optional("AttackAddValue", &HealthRecoveryData::AttackAddValue);
    fields.Optional("Effect", &HealthRecoveryData::Effect);
}

void DealDamageData::Describe(Fields<DealDamageData>& fields) {
    fields.Optional("effects", &DealDamageData::effects);
    fields.Optional("Impact", &DealDamageData::Impact);
    fields.Optional("DOT", &DealDamageData::DOT);
    fields.Optional("Buff", &DealDamageData::Buff);
    fields.Optional("Knockback", &DealDamageData::Knockback);
    fields.Optional("Stun", &DealDamageData::Stun);
    fields.Optional("HealthRecovery", &DealDamageData::HealthRecovery);
}

std::optional<Damage> DealDamageData::GetImpact(Ref<Weapon> weaponBy) const {
    const Ref<Unit> attacker = AttackerOf(weaponBy);
    if (!HasFlag(effects, DealDamageDataFlags::Impact) || !attacker) return std::nullopt;

    // `Element` and `Effect` refer to this recipe's own members, so the recipe has to outlive the
    // returned damage.
    Damage damage{.WeaponBy = weaponBy, .Element = Impact.Element, .Effect = &Impact.Effect};
    damage.RollAmount(*attacker, Impact.AttackAddPercent, Impact.AttackAddValue, Impact.IsCritical);

    // The shares of unit and weapon add up and apply to the amount after the critical roll: 0.1
    // and 0.05 on 200 give 30. If the unit has a share of its own its effect is used, otherwise
    // the weapon's.
    const float ownSteal = attacker->GetLifeStealPercent();
    const float steal = ownSteal + weaponBy->GetLifeStealPercent();
    if (steal > 0) {
        damage.LifestealAmount = damage.Amount * steal;
        damage.LifestealEffect =
            ownSteal > 0 ? &attacker->GetLifeStealEffect() : &weaponBy->GetLifeStealEffect();
    }
    return damage;
}

std::optional<DOT> DealDamageData::GetDOT(Ref<Weapon> weaponBy, Ref<Unit> target) const {
    // The type needs its `TD::` because inside this struct the plain name means the member record.
    return MakeIf<TD::DOT>(HasFlag(effects, DealDamageDataFlags::DOT), DOT, weaponBy, target);
}

std::optional<Buff> DealDamageData::GetBuff(Ref<Weapon> weaponBy, Ref<Unit> target) const {
    return MakeIf<TD::Buff>(HasFlag(effects, DealDamageDataFlags::Buff), Buff, weaponBy, target);
}

std::optional<Knockback> DealDamageData::GetKnockback(Ref<Weapon> weaponBy, Ref<Unit> target) const {
    return MakeIf<TD::Knockback>(HasFlag(effects, DealDamageDataFlags::Knockback), Knockback, weaponBy,
                                 target);
}

std::optional<Stun> DealDamageData::GetStun(Ref<Weapon> weaponBy, Ref<Unit> target) const {
    return MakeIf<TD::Stun>(HasFlag(effects, DealDamageDataFlags::Stun), Stun, weaponBy, target);
}

std::optional<HealthRecovery> DealDamageData::GetHealthRecovery(Ref<Weapon> weaponBy) const {
    const Ref<Unit> attacker = AttackerOf(weaponBy);
    if (!HasFlag(effects, DealDamageDataFlags::HealthRecovery) || !attacker) return std::nullopt;
    // Uses the attack without an element and makes no critical roll. Attack 50 with 0.2 and a flat
    // 5 heals 65.
    const double amount =
        attacker->GetAttack() * (1 + HealthRecovery.AttackAddPercent) + HealthRecovery.AttackAddValue;
    return TD::HealthRecovery{weaponBy, amount, &HealthRecovery.Effect};
}

}  // namespace TD
