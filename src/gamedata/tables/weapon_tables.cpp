/*
 * Writes a row of a gun or skill table into a weapon's data. Each `Apply` starts, directly or
 * through its base, with `ApplyHitting` or `ApplyBurning`; these set the pace and range, put the
 * added damage on the collision or on the stay, and return the shot for the remaining columns.
 * Guns and skills share the bullet and pellet templates.
 */
#include "gamedata/tables/weapon_tables.h"

#include "combat/weapon/weapon_data.h"

namespace {

TD::ProjectileData& SetPace(TD::WeaponData& data, const WeaponRecord& row) {
    data.AttackSpeed = row.AttackSpeed;
    data.AttackRange = row.AttackRange;
    return data.RangedData.ProjectileData;
}

void SetExplosion(TD::ProjectileData& shot, float factor, float range) {
    // A factor of 1.5 becomes an added 0.5; a factor of 1 adds 0.
    shot.Explosion.CollisionDamage.Impact.AttackAddPercent = factor - 1;
    shot.Explosion.Range = range;
}

}  // namespace

TD::ProjectileData& WeaponRecord::ApplyHitting(TD::WeaponData& data) const {
    TD::ProjectileData& shot = SetPace(data, *this);
    shot.CollisionDamage.Impact.AttackAddValue = DamageAmountAdd;
    return shot;
}

// Leaves the collision damage as it was; only the damage of staying in the shot changes.
TD::ProjectileData& WeaponRecord::ApplyBurning(TD::WeaponData& data, float factor, float interval) const {
    TD::ProjectileData& shot = SetPace(data, *this);
    shot.StayDamage.Impact.AttackAddValue = DamageAmountAdd;
    shot.StayDamage.Impact.AttackAddPercent = factor - 1;
    shot.StayInterval = interval;
    return shot;
}

template <class Base>
void BulletRecord<Base>::Apply(TD::WeaponData& data) const {
    // `this->` is needed because `ApplyHitting` comes from a base that depends on the template
    // parameter.
    this->ApplyHitting(data).Speed = ProjectileSpeed;
}

template <class Base>
void PelletRecord<Base>::Apply(TD::WeaponData& data) const {
    // The qualified name calls the base's version; a virtual call would come back here without
    // end.
    BulletRecord<Base>::Apply(data);
    data.RangedData.ProjectileNumber = ProjectileNumber;
    data.RangedData.ProjectileData.LifeTime = ProjectileLifeTime;
}

// The template bodies are visible only in this source file, so a new `Base` needs its own line
// here or it will not link.
template struct BulletRecord<WeaponRecord>;
template struct BulletRecord<SkillRecord>;
template struct PelletRecord<WeaponRecord>;
template struct PelletRecord<SkillRecord>;

void ConfigBazookaRecord::Apply(TD::WeaponData& data) const {
    TD::ProjectileData& shot = ApplyHitting(data);
    shot.LifeTime = ProjectileLifeTime;
    // The weapon's template must already have a knockback; only its force is set.
    shot.CollisionDamage.Knockback->Force = KnockBackForce;
    SetExplosion(shot, ExplosionDamageFactor, ExplosionRange);
}

void ConfigFlamethrowerRecord::Apply(TD::WeaponData& data) const {
    ApplyBurning(data, StayDamageFactor, StayDamageInterval).LifeTime = ProjectileLifeTime;
}

void ExplodingSkillRecord::Apply(TD::WeaponData& data) const {
    BulletRecord::Apply(data);
    SetExplosion(data.RangedData.ProjectileData, ExplosionDamageFactor, ExplosionRange);
}

void ConfigFlamethrowerSkillRecord::Apply(TD::WeaponData& data) const {
    TD::ProjectileData& shot = ApplyBurning(data, StayDamageFactor, StayDamageInterval);
    shot.Size = ProjectileSize;
    shot.LifeTime = ProjectileLifeTime;
    shot.Speed = ProjectileSpeed;
}
