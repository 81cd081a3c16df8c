/*
 * Binds the weapon records to their data keys and adds up bonuses. The records hold plain values
 * that the weapon and its volley patterns read, while `Merge` and `RemoveMerge` share one routine
 * that differs only in sign.
 */
#include "combat/weapon/weapon_data.h"

namespace TD {

// The keys are separate strings, so renaming a member does not rename its key in the data.
void WeaponMeleeData::Describe(Fields<WeaponMeleeData>& fields) {
    fields.Optional("Penetration", &WeaponMeleeData::Penetration);
    fields.Optional("DealDamageMoment", &WeaponMeleeData::DealDamageMoment);
    fields.Optional("DamageData", &WeaponMeleeData::DamageData);
}

// The volley patterns read different parts: the cone uses `ConeSpreadAngle`, the rain uses
// `RainHeight` and `ExploseOnComplete`.
void WeaponRangedData::Describe(Fields<WeaponRangedData>& fields) {
    fields.Optional("NeedTarget", &WeaponRangedData::NeedTarget);
    fields.Optional("ProjectileNumber", &WeaponRangedData::ProjectileNumber);
    fields.Optional("ShootMoment", &WeaponRangedData::ShootMoment);
    fields.Optional("ProjectileShootMultipleType", &WeaponRangedData::ProjectileShootMultipleType);
    fields.Optional("ConeSpreadAngle", &WeaponRangedData::ConeSpreadAngle);
    fields.Optional("RainHeight", &WeaponRangedData::RainHeight);
    fields.Optional("ExploseOnComplete", &WeaponRangedData::ExploseOnComplete);
    fields.Optional("ProjectileData", &WeaponRangedData::ProjectileData);
}

// Both the melee and the ranged part are bound whatever the type; `WeaponType` decides which one
// the weapon's cycle reads.
void WeaponData::Describe(Fields<WeaponData>& fields) {
    fields.Optional("WeaponType", &WeaponData::WeaponType);
    fields.Optional("AttackSpeed", &WeaponData::AttackSpeed);
    fields.Optional("AttackRange", &WeaponData::AttackRange);
    fields.Optional("WeaponAnim", &WeaponData::WeaponAnim);
    fields.Optional("UnitAnim", &WeaponData::UnitAnim);
    fields.Optional("MeleeData", &WeaponData::MeleeData);
    fields.Optional("RangedData", &WeaponData::RangedData);
    fields.Optional("LifeSteal", &WeaponData::LifeSteal);
}

// The percentages are fractions: the weapon multiplies by one plus the value, so 0.2 means a fifth
// more.
void WeaponBonus::Describe(Fields<WeaponBonus>& fields) {
    fields.Optional("AttackSpeedAddPercent", &WeaponBonus::AttackSpeedAddPercent);
    fields.Optional("AttackSpeedAddValue", &WeaponBonus::AttackSpeedAddValue);
    fields.Optional("AttackRangeAddPercent", &WeaponBonus::AttackRangeAddPercent);
    fields.Optional("AttackRangeAddValue", &WeaponBonus::AttackRangeAddValue);
    fields.Optional("ProjectileSpeedAddPercent", &WeaponBonus::ProjectileSpeedAddPercent);
    fields.Optional("ProjectileSpeedAddValue", &WeaponBonus::ProjectileSpeedAddValue);
    fields.Optional("LifeStealAddPercent", &WeaponBonus::LifeStealAddPercent);
    fields.Optional("ProjectileCountAdd", &WeaponBonus::ProjectileCountAdd);
}

// Percentages add up and do not compound: 0.1 and 0.2 make 0.3, a factor of 1.3 and not 1.32. To
// take a bonus off, pass the values that were merged. A new field needs a line here as well as in
// `Describe`, or merging ignores it.
void WeaponBonus::Add(const WeaponBonus& other, int sign) {
    AttackSpeedAddPercent += sign * other.AttackSpeedAddPercent;
    AttackSpeedAddValue += sign * other.AttackSpeedAddValue;
    AttackRangeAddPercent += sign * other.AttackRangeAddPercent;
    AttackRangeAddValue += sign * other.AttackRangeAddValue;
    ProjectileSpeedAddPercent += sign * other.ProjectileSpeedAddPercent;
    ProjectileSpeedAddValue += sign * other.ProjectileSpeedAddValue;
    LifeStealAddPercent += sign * other.LifeStealAddPercent;
    // Whole numbers cancel exactly, whereas the float sums above may keep a tiny rounding
    // remainder after a removal.
    ProjectileCountAdd += sign * other.ProjectileCountAdd;
}

}  // namespace TD
