/*
 * Binds each setting of a shot and its explosion to the name under which it is described. Every
 * entry is registered as optional, none as required. The names are plain strings apart from the
 * members, so renaming a member in code does not rename its entry; the two must be kept in step by
 * hand.
 */
#include "combat/projectile/projectile_data.h"

namespace TD {

void ExplosionData::Describe(Fields<ExplosionData>& fields) {
    fields.Optional("Id", &ExplosionData::Id);
    fields.Optional("LifeTime", &ExplosionData::LifeTime);
    fields.Optional("Range", &ExplosionData::Range);
    fields.Optional("StartDealDamageMoment", &ExplosionData::StartDealDamageMoment);
    fields.Optional("DealCollisionDamage", &ExplosionData::DealCollisionDamage);
    fields.Optional("CollisionDamage", &ExplosionData::CollisionDamage);
    fields.Optional("StayInterval", &ExplosionData::StayInterval);
    // A stay damage works together with `StayInterval`: at the default interval of 0 it is
    // described but never dealt.
    fields.Optional("StayDamage", &ExplosionData::StayDamage);
}

void ProjectileData::Describe(Fields<ProjectileData>& fields) {
    fields.Optional("Id", &ProjectileData::Id);
    fields.Optional("Size", &ProjectileData::Size);
    fields.Optional("FlyType", &ProjectileData::FlyType);
    fields.Optional("LifeTime", &ProjectileData::LifeTime);
    fields.Optional("Speed", &ProjectileData::Speed);
    fields.Optional("Penetration", &ProjectileData::Penetration);
    fields.Optional("ArcMaxHeightY", &ProjectileData::ArcMaxHeightY);
    fields.Optional("DealCollisionDamage", &ProjectileData::DealCollisionDamage);
    fields.Optional("CollisionDamage", &ProjectileData::CollisionDamage);
    fields.Optional("StayInterval", &ProjectileData::StayInterval);
    fields.Optional("StayDamage", &ProjectileData::StayDamage);
    fields.Optional("CreateExplosion", &ProjectileData::CreateExplosion);
    // A nested block with its own `Describe`. It is bound whether or not `CreateExplosion` is set.
    fields.Optional("Explosion", &ProjectileData::Explosion);
}

}  // namespace TD
