/*
 * Lists the fields of the stat structures by name and does the arithmetic that puts a bonus on or
 * takes it off. Merge and RemoveMerge both run through Add and differ only in the sign, so what
 * one adds the other subtracts, field by field. Percentages are summed and not compounded: two
 * bonuses of 0.1 make 0.2, not 0.21. As it is all addition, bonuses can come off in another order
 * than they went on.
 */
#include "combat/unit/unit_stat.h"

namespace TD {

namespace {

// Number is float for the percentage maps and double for the value maps. A sign of 1 or -1 is
// exact in both, so multiplying by it loses no precision.
template <class Number>
void AddEntries(OrderedMap<std::string, Number>& to, const OrderedMap<std::string, Number>& from,
                float sign) {
    // Indexing creates an element that the target lacks, starting from 0, and elements found only
    // in the target keep their value. Merging 0.25 into an empty map gives 0 + 1 * 0.25 = 0.25;
    // removing it gives 0.25 - 0.25 = 0.
    for (const auto& [element, value] : from) to[element] += sign * value;
}

}  // namespace

void HealthOTData::Describe(Fields<HealthOTData>& fields) {
    fields.Optional("Interval", &HealthOTData::Interval);
    fields.Optional("RecoveryPercent", &HealthOTData::RecoveryPercent);
    fields.Optional("Effect", &HealthOTData::Effect);
}

void LifestealData::Describe(Fields<LifestealData>& fields) {
    fields.Optional("Percent", &LifestealData::Percent);
    fields.Optional("Effect", &LifestealData::Effect);
}

void UnitStat::Describe(Fields<UnitStat>& fields) {
    fields.Optional("MaxHP", &UnitStat::MaxHP);
    fields.Optional("Speed", &UnitStat::Speed);
    fields.Optional("Attack", &UnitStat::Attack);
    fields.Optional("CritRate", &UnitStat::CritRate);
    // With the default of 1, a critical hit does 1 + 1 = 2 times the damage.
    fields.Optional("CritDamage", &UnitStat::CritDamage);
    fields.Optional("HPRecover", &UnitStat::HPRecover);
    fields.Optional("LifeSteal", &UnitStat::LifeSteal);
}

// A new bonus field needs a line here and another in Add; without the second, Merge would silently
// leave it out.
void UnitStatBonus::Describe(Fields<UnitStatBonus>& fields) {
    fields.Optional("HPAddPercent", &UnitStatBonus::HPAddPercent);
    fields.Optional("HPAddValue", &UnitStatBonus::HPAddValue);
    fields.Optional("SpeedAddPercent", &UnitStatBonus::SpeedAddPercent);
    fields.Optional("SpeedAddValue", &UnitStatBonus::SpeedAddValue);
    fields.Optional("AttackAddPercent", &UnitStatBonus::AttackAddPercent);
    fields.Optional("AttackAddValue", &UnitStatBonus::AttackAddValue);
    fields.Optional("CritRateAddPercent", &UnitStatBonus::CritRateAddPercent);
    fields.Optional("CritRateAddValue", &UnitStatBonus::CritRateAddValue);
    fields.Optional("CritDamageAddPercent", &UnitStatBonus::CritDamageAddPercent);
    fields.Optional("CritDamageAddValue", &UnitStatBonus::CritDamageAddValue);
    fields.Optional("TakeDamageAddPercent", &UnitStatBonus::TakeDamageAddPercent);
    fields.Optional("TakeDamageAddValue", &UnitStatBonus::TakeDamageAddValue);
    fields.Optional("HealAddPercent", &UnitStatBonus::HealAddPercent);
    fields.Optional("HealAddValue", &UnitStatBonus::HealAddValue);
    fields.Optional("HPRecoveryIntervalAddPercent", &UnitStatBonus::HPRecoveryIntervalAddPercent);
    fields.Optional("HPRecoveryAddPercent", &UnitStatBonus::HPRecoveryAddPercent);
    fields.Optional("HPRecoveryPercentAddValue", &UnitStatBonus::HPRecoveryPercentAddValue);
    fields.Optional("LifeStealAddPercent", &UnitStatBonus::LifeStealAddPercent);
    fields.Optional("LifeStealPercentAddValue", &UnitStatBonus::LifeStealPercentAddValue);
    fields.Optional("DctDamageElementAddPercent", &UnitStatBonus::DctDamageElementAddPercent);
    fields.Optional("DctDamageElementAddValue", &UnitStatBonus::DctDamageElementAddValue);
    fields.Optional("DctTakeDamageElementAddPercent", &UnitStatBonus::DctTakeDamageElementAddPercent);
    fields.Optional("DctTakeDamageElementAddValue", &UnitStatBonus::DctTakeDamageElementAddValue);
}

// Nothing remembers what was added, so a bonus must hold the same numbers when it is removed as
// when it was merged. If 5 goes on and the bonus is then changed to 3, removing it leaves 2
// behind.
void UnitStatBonus::Add(const UnitStatBonus& other, float sign) {
    HPAddPercent += sign * other.HPAddPercent;
    HPAddValue += sign * other.HPAddValue;
    SpeedAddPercent += sign * other.SpeedAddPercent;
    SpeedAddValue += sign * other.SpeedAddValue;
    AttackAddPercent += sign * other.AttackAddPercent;
    AttackAddValue += sign * other.AttackAddValue;
    CritRateAddPercent += sign * other.CritRateAddPercent;
    CritRateAddValue += sign * other.CritRateAddValue;
    CritDamageAddPercent += sign * other.CritDamageAddPercent;
    CritDamageAddValue += sign * other.CritDamageAddValue;
    TakeDamageAddPercent += sign * other.TakeDamageAddPercent;
    TakeDamageAddValue += sign * other.TakeDamageAddValue;
    HealAddPercent += sign * other.HealAddPercent;
    HealAddValue += sign * other.HealAddValue;
    HPRecoveryIntervalAddPercent += sign * other.HPRecoveryIntervalAddPercent;
    HPRecoveryAddPercent += sign * other.HPRecoveryAddPercent;
    HPRecoveryPercentAddValue += sign * other.HPRecoveryPercentAddValue;
    LifeStealAddPercent += sign * other.LifeStealAddPercent;
    LifeStealPercentAddValue += sign * other.LifeStealPercentAddValue;
    AddEntries(DctDamageElementAddPercent, other.DctDamageElementAddPercent, sign);
    AddEntries(DctDamageElementAddValue, other.DctDamageElementAddValue, sign);
    AddEntries(DctTakeDamageElementAddPercent, other.DctTakeDamageElementAddPercent, sign);
    AddEntries(DctTakeDamageElementAddValue, other.DctTakeDamageElementAddValue, sign);
}

}  // namespace TD
