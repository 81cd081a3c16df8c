// A unit's stats as they stand with its bonuses, and the damage and healing that it takes.
#include <algorithm>

#include "combat/core/td_object_manager.h"
#include "combat/feedback/damage_number.h"
#include "combat/feedback/health_bar.h"
#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit.h"

namespace TD {

namespace {

// An element without an entry has no bonus, so callers can add the result without a check.
template <class Number>
Number EntryOrZero(const OrderedMap<std::string, Number>& byElement, std::string_view element) {
    const Number* entry = byElement.Find(element);
    return entry ? *entry : 0;
}

}  // namespace

float Unit::GetSpeed() const {
    // The percentage scales the base alone and the flat bonus is added unscaled: speed 10 with 0.2
    // and 3 gives 10 x 1.2 + 3 = 15. Attack and the critical stats follow the same pattern.
    return _statBonus.SpeedAddValue + _stat->Speed * (1 + _statBonus.SpeedAddPercent);
}

double Unit::GetAttack() const {
    return _statBonus.AttackAddValue + _stat->Attack * (1 + _statBonus.AttackAddPercent);
}

double Unit::GetAttack(std::string_view element) const {
    // General and element percentages are summed before they scale, not multiplied by each other.
    // Attack 100 with 0.1 general, 0.2 element and flat bonuses of 5 and 10 gives 130 + 15 = 145.
    return _stat->Attack * (1 + _statBonus.AttackAddPercent + GetAttackAddPercentByElement(element)) +
           _statBonus.AttackAddValue + GetAttackAddValueByElement(element);
}

float Unit::GetCritRate() const {
    return _statBonus.CritRateAddValue + _stat->CritRate * (1 + _statBonus.CritRateAddPercent);
}

float Unit::GetCritDamage() const {
    return _statBonus.CritDamageAddValue + _stat->CritDamage * (1 + _statBonus.CritDamageAddPercent);
}

float Unit::GetAttackAddPercentByElement(std::string_view element) const {
    return EntryOrZero(_statBonus.DctDamageElementAddPercent, element);
}

double Unit::GetAttackAddValueByElement(std::string_view element) const {
    return EntryOrZero(_statBonus.DctDamageElementAddValue, element);
}

float Unit::GetTakeDamageAddPercentByElement(std::string_view element) const {
    return EntryOrZero(_statBonus.DctTakeDamageElementAddPercent, element);
}

double Unit::GetTakeDamageAddValueByElement(std::string_view element) const {
    return EntryOrZero(_statBonus.DctTakeDamageElementAddValue, element);
}

float Unit::GetHPRecoveryInterval() const {
    // A negative percentage shortens the wait: 2 seconds with -0.25 become 1.5.
    return _stat->HPRecover.Interval * (1 + _statBonus.HPRecoveryIntervalAddPercent);
}

double Unit::GetHPRecovery() const {
    // The added value is itself a share of maximum health and is scaled too: (0.01 + 0.01) x 1.5 =
    // 0.03, or 6 health of 200. A share of zero or less gives 0, so regeneration cannot hurt.
    const float fraction = (_stat->HPRecover.RecoveryPercent + _statBonus.HPRecoveryPercentAddValue) *
                           (1 + _statBonus.HPRecoveryAddPercent);
    return fraction <= 0 ? 0 : GetMaxHP() * fraction;
}

float Unit::GetLifeStealPercent() const {
    return (_stat->LifeSteal.Percent + _statBonus.LifeStealPercentAddValue) *
           (1 + _statBonus.LifeStealAddPercent);
}

float Unit::GetHpRatio() const {
    // A unit with a maximum of 0 is not alive, so this test also prevents a division by zero.
    return IsAlive() ? static_cast<float>(GetRemainHp() / GetMaxHP()) : 0;
}

void Unit::SetHPRatio(float ratio) {
    // A ratio of 0.25 with 200 maximum stores 150 as received. The ratio is not clamped, and 0
    // leaves the unit dead without `Die` having run.
    _damageReceive = GetMaxHP() * (1 - ratio);
}

double Unit::GetTakeDamage(double damage, std::string_view element) const {
    // The result can be zero or negative when the modifiers outweigh the hit. A hit of 50 with 0.2
    // general, -0.1 element and 3 flat gives 55 + 3 = 58.
    return (1 + _statBonus.TakeDamageAddPercent + GetTakeDamageAddPercentByElement(element)) * damage +
           (_statBonus.TakeDamageAddValue + GetTakeDamageAddValueByElement(element));
}

double Unit::GetHeal(double heal) const {
    return heal * (1 + _statBonus.HealAddPercent + _statBonus.HealAddValue);
}

void Unit::TakeDamage(Ref<Weapon> weaponBy, const DealDamageData& dealDamageData) {
    // The impact goes first and may kill. `Heal` ignores a dead unit, so the healing in the same
    // hit cannot undo that.
    TakeDamage(dealDamageData.GetImpact(weaponBy));
    AddDOT(dealDamageData.GetDOT(weaponBy, this));
    AddBuff(dealDamageData.GetBuff(weaponBy, this));
    AddKnockback(dealDamageData.GetKnockback(weaponBy, this));
    AddStun(dealDamageData.GetStun(weaponBy, this));
    Heal(dealDamageData.GetHealthRecovery(weaponBy));
}

void Unit::TakeDamage(const std::optional<Damage>& damage) {
    // Ignoring the dead keeps a second hit from running `Die` again.
    if (!damage || !IsAlive()) return;
    const double taken = GetTakeDamage(damage->Amount, damage->Element);
    // A hit that is fully absorbed shows no number, plays no sound and raises no event; a negative
    // one would otherwise heal.
    if (taken <= 0) return;

    _damageReceive += taken;
    IsAlive() ? AddEffect(damage->Effect) : Die();
    // Read after `Die`, so a killing hit empties the bar.
    _healthBar->Set(GetHpRatio());
    // Shows the whole hit after modifiers, even the part beyond the remaining health.
    ShowDamageNumber(taken, damage->IsCritical);
    // The attacker gets the amount carried by the damage, not a share of what was taken here.
    // `Heal` drops it if the attacker is dead or unhurt.
    if (const Ref<Unit> attacker = AttackerOf(damage->WeaponBy); attacker && damage->LifestealAmount > 0)
        attacker->Heal(HealthRecovery{damage->WeaponBy, damage->LifestealAmount, damage->LifestealEffect});
    OnTakeDamage.Invoke();
    if (_sound) _sound->PlayTakeDamage();
}

void Unit::ShowDamageNumber(double amount, bool isCritical) const {
    if (!_dmgNumberPos) return;
    if (const Ref<DamageNumber> number = TDObjectManager::Instance()->GetDamageNumber())
        number->Setup(_dmgNumberPos, amount, isCritical);
}

void Unit::Heal(const std::optional<HealthRecovery>& healthRecovery) {
    // At full health nothing happens, not even the heal effect.
    if (!healthRecovery || _damageReceive <= 0 || !IsAlive()) return;
    // Stops at 0: 30 received and 50 healed leaves 0, where -20 would mean health above the
    // maximum.
    _damageReceive = std::max(_damageReceive - GetHeal(healthRecovery->Amount), 0.0);
    _healthBar->Set(GetHpRatio());
    AddEffect(healthRecovery->Effect);
}

}  // namespace TD
