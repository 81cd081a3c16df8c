/*
 * Copies a row of tower stats onto a unit, and tells each building table which stats it deals
 * with. Every `ApplyStat` here calls its base's first, so values are filled in from the general to
 * the particular: the building's, the attack and its speed, the range, then the projectile or
 * buff. Weapon values are written in place into the data of the unit's first weapon. The
 * constructors at the end only pass lists of stats on to `BuildingStatTable`.
 */
#include "gamedata/tables/tower_tables.h"

#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"

namespace {

// The unit must already hold a weapon at index 0 before a tower's row is applied to it.
TD::WeaponData& WeaponOf(TD::Unit& unit) {
    return unit.GetWeapon(0)->Data();
}

// A bonus that is already there is kept, so the caller changes just the field it writes; a missing
// one is created first. The `Buff` around it is not created here and must already be present.
TD::UnitStatBonus& BuffBonusOf(TD::DealDamageData& damage) {
    std::optional<TD::UnitStatBonus>& bonus = damage.Buff->StatBonus;
    return bonus ? *bonus : bonus.emplace();
}

}  // namespace

void TowerRecord::ApplyStat(TD::Unit& unit) const {
    BuildingStatRecord::ApplyStat(unit);
    unit.Stat().Attack = Attack;
    unit.Stat().CritRate = CritRate;
    unit.Stat().CritDamage = CritDamage;
    WeaponOf(unit).AttackSpeed = AttackSpeed;
}

void ShootingTowerRecord::ApplyStat(TD::Unit& unit) const {
    TowerRecord::ApplyStat(unit);
    WeaponOf(unit).AttackRange = AttackRange;
}

// Of the towers, only this one chooses its projectile by id; the others keep the id their weapon
// data already has.
void ConfigArcherRecord::ApplyStat(TD::Unit& unit) const {
    ShootingTowerRecord::ApplyStat(unit);
    TD::WeaponRangedData& ranged = WeaponOf(unit).RangedData;
    ranged.ProjectileNumber = ProjectileNumber;
    ranged.ProjectileData.Id = ProjectileId;
    ranged.ProjectileData.Speed = ProjectileSpeed;
}

void ConfigCannoneerRecord::ApplyStat(TD::Unit& unit) const {
    ShootingTowerRecord::ApplyStat(unit);
    TD::WeaponRangedData& ranged = WeaponOf(unit).RangedData;
    ranged.ProjectileNumber = ProjectileNumber;
    ranged.ProjectileData.LifeTime = ProjectileLifeTime;
    ranged.ProjectileData.Speed = ProjectileSpeed;
    ranged.ProjectileData.Explosion.Range = ExplosionRange;
    // The column is a multiplier but the weapon wants the share to add: 1.5 is stored as 0.5, and
    // 1 as 0.
    ranged.ProjectileData.Explosion.CollisionDamage.Impact.AttackAddPercent = ExplosionDamage - 1;
}

void ConfigCCMageRecord::ApplyStat(TD::Unit& unit) const {
    ShootingTowerRecord::ApplyStat(unit);
    TD::WeaponRangedData& ranged = WeaponOf(unit).RangedData;
    ranged.ProjectileNumber = ProjectileNumber;
    ranged.ProjectileData.LifeTime = ProjectileLifeTime;
    ranged.ProjectileData.Explosion.Range = ExplosionRange;
    // Already an added percentage, so nothing is subtracted: -0.3 is stored as -0.3.
    BuffBonusOf(ranged.ProjectileData.StayDamage).SpeedAddPercent = Slow;
}

void BurningTowerRecord::ApplyStat(TD::Unit& unit) const {
    ShootingTowerRecord::ApplyStat(unit);
    TD::ProjectileData& shot = WeaponOf(unit).RangedData.ProjectileData;
    shot.LifeTime = ProjectileLifeTime;
    shot.StayInterval = BurnInterval;
    // A `BurnDMG` of 0.25 is stored as -0.75, which leaves a quarter.
    shot.StayDamage.Impact.AttackAddPercent = BurnDMG - 1;
}

void ConfigIceBrambleRecord::ApplyStat(TD::Unit& unit) const {
    TowerRecord::ApplyStat(unit);
    // This tower's buff sits in the melee data, not on a projectile as the mage's does.
    BuffBonusOf(WeaponOf(unit).MeleeData.DamageData).AttackAddPercent = Slow;
}

using enum BuildingStatType;

// The names in these lists are enumerators of `BuildingStatType`, not the record fields spelled
// the same way.
ConfigArcher::ConfigArcher()
    : BuildingStatTable(
          {.all = {Attack, AttackSpeed, AttackRange, CritRate, CritDamage, ProjectileNumber, ProjectileSpeed},
           .levelUp = {Attack, AttackSpeed, AttackRange, ProjectileNumber},
           .upStar = {Attack, ProjectileNumber, AttackSpeed}}) {}

ConfigCannoneer::ConfigCannoneer()
    : BuildingStatTable({.all = {Attack, AttackSpeed, AttackRange, CritRate, CritDamage, ExplosionRange,
                                 ExplosionDamage, ProjectileNumber},
                         .levelUp = {Attack, AttackRange, ExplosionRange, ExplosionDamage},
                         .upStar = {Attack, ExplosionRange, ExplosionDamage}}) {}

ConfigCCMage::ConfigCCMage()
    : BuildingStatTable({.all = {Attack, AttackSpeed, AttackRange, CritRate, CritDamage},
                         .levelUp = {Attack, AttackRange, ExplosionRange, Slow},
                         .upStar = {Attack}}) {}

ConfigFireWitch::ConfigFireWitch()
    : BuildingStatTable(
          {.all = {Attack, AttackSpeed, AttackRange, CritRate, CritDamage, BurnDMG, BurnDuration},
           .levelUp = {Attack, AttackRange, BurnDMG, BurnDuration},
           .upStar = {Attack, BurnDMG, BurnDuration}}) {}

// The rows have the fire witch's columns, but here the burn stats are missing from `levelUp` and
// stay in `upStar`.
ConfigFrostMage::ConfigFrostMage()
    : BuildingStatTable(
          {.all = {Attack, AttackSpeed, AttackRange, CritRate, CritDamage, BurnDMG, BurnDuration},
           .levelUp = {Attack, AttackRange},
           .upStar = {Attack, BurnDMG, BurnDuration}}) {}

ConfigIceBramble::ConfigIceBramble()
    : BuildingStatTable({.all = {Attack, AttackSpeed, CritRate, CritDamage},
                         .levelUp = {Attack, AttackSpeed, CritRate, Slow},
                         .upStar = {Attack}}) {}

ConfigWall::ConfigWall() : BuildingStatTable({.all = {HP}, .levelUp = {HP}}) {}
