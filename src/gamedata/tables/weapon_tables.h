// The hero's five guns and their five skill weapons, a row for each weapon level. A damage factor
// is a multiplier: 1 changes nothing.
#pragma once

#include "gamedata/tables/keyed_tables.h"

namespace TD {
struct ProjectileData;
struct WeaponData;
}  // namespace TD

struct WeaponRecord {
    virtual ~WeaponRecord() = default;

    /// Writes the row into the weapon; what it has no column for stays as the template set it.
    virtual void Apply(TD::WeaponData& data) const = 0;

    int Level = 0;
    double DamageAmountAdd = 0;  // to every hit
    float AttackSpeed = 0;
    float AttackRange = 0;

protected:
    /// The start of every `Apply`. They return the weapon's shot, for the rest.
    TD::ProjectileData& ApplyHitting(TD::WeaponData& data) const;
    TD::ProjectileData& ApplyBurning(TD::WeaponData& data, float factor, float interval) const;
};

struct SkillRecord : WeaponRecord {
    // Seconds. They belong to the skill and do not go into its weapon.
    float ActiveTime = 0;
    float CoolDown = 0;
};

// A gun and a skill of one kind differ only in `Base` and in their columns.

template <class Base>
struct BulletRecord : Base {
    void Apply(TD::WeaponData& data) const override;

    float ProjectileSpeed = 0;
};

template <class Base>
struct PelletRecord : BulletRecord<Base> {
    void Apply(TD::WeaponData& data) const override;

    int ProjectileNumber = 0;
    float ProjectileLifeTime = 0;
};

struct BulletGunRecord : BulletRecord<WeaponRecord> {
    TABLE_COLUMNS(Level, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileSpeed);
};

struct ConfigPistolRecord : BulletGunRecord {};
struct ConfigBowRecord : BulletGunRecord {};

struct ConfigShotgunRecord : PelletRecord<WeaponRecord> {
    TABLE_COLUMNS(Level, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileSpeed, ProjectileNumber,
                  ProjectileLifeTime);
};

struct ConfigBazookaRecord : WeaponRecord {
    void Apply(TD::WeaponData& data) const override;

    float ProjectileLifeTime = 0;
    float KnockBackForce = 0;
    float ExplosionDamageFactor = 0;
    float ExplosionRange = 0;
    TABLE_COLUMNS(Level, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileLifeTime, KnockBackForce,
                  ExplosionDamageFactor, ExplosionRange);
};

struct ConfigFlamethrowerRecord : WeaponRecord {
    static constexpr float kRange = 4;

    ConfigFlamethrowerRecord() { AttackRange = kRange; }
    void Apply(TD::WeaponData& data) const override;

    float ProjectileLifeTime = 0;
    float StayDamageFactor = 0;
    float StayDamageInterval = 0;
    TABLE_COLUMNS(Level, DamageAmountAdd, AttackSpeed, ProjectileLifeTime, StayDamageFactor,
                  StayDamageInterval);
};

struct ExplodingSkillRecord : BulletRecord<SkillRecord> {
    void Apply(TD::WeaponData& data) const override;

    float ExplosionDamageFactor = 0;
    float ExplosionRange = 0;
    TABLE_COLUMNS(Level, ActiveTime, CoolDown, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileSpeed,
                  ExplosionDamageFactor, ExplosionRange);
};

struct ConfigPistolSkillRecord : ExplodingSkillRecord {};
struct ConfigBazookaSkillRecord : ExplodingSkillRecord {};

struct ConfigShotgunSkillRecord : PelletRecord<SkillRecord> {
    TABLE_COLUMNS(Level, ActiveTime, CoolDown, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileSpeed,
                  ProjectileNumber, ProjectileLifeTime);
};

struct ConfigBowSkillRecord : BulletRecord<SkillRecord> {
    TABLE_COLUMNS(Level, ActiveTime, CoolDown, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileSpeed);
};

struct ConfigFlamethrowerSkillRecord : SkillRecord {
    void Apply(TD::WeaponData& data) const override;

    float ProjectileSpeed = 0;
    float ProjectileLifeTime = 0;
    float ProjectileSize = 0;
    float StayDamageFactor = 0;
    float StayDamageInterval = 0;
    TABLE_COLUMNS(Level, ActiveTime, CoolDown, DamageAmountAdd, AttackSpeed, AttackRange, ProjectileSpeed,
                  ProjectileLifeTime, ProjectileSize, StayDamageFactor, StayDamageInterval);
};

class ConfigPistol : public LevelTable<ConfigPistolRecord> {};
class ConfigShotgun : public LevelTable<ConfigShotgunRecord> {};
class ConfigBow : public LevelTable<ConfigBowRecord> {};
class ConfigBazooka : public LevelTable<ConfigBazookaRecord> {};
class ConfigFlamethrower : public LevelTable<ConfigFlamethrowerRecord> {};
class ConfigPistolSkill : public LevelTable<ConfigPistolSkillRecord> {};
class ConfigShotgunSkill : public LevelTable<ConfigShotgunSkillRecord> {};
class ConfigBowSkill : public LevelTable<ConfigBowSkillRecord> {};
class ConfigBazookaSkill : public LevelTable<ConfigBazookaSkillRecord> {};
class ConfigFlamethrowerSkill : public LevelTable<ConfigFlamethrowerSkillRecord> {};

// No rule reads the last two tables.

struct ConfigGunRecord {
    WeaponId Id{};
    std::string Name;
    TABLE_COLUMNS(Id, Name);
};

struct ConfigGunLevelRecord {
    int Level = 0;
    int Cost = 0;
    TABLE_COLUMNS(Level, Cost);
};

class ConfigGun : public IdTable<ConfigGunRecord> {};
class ConfigGunLevel : public LevelTable<ConfigGunLevelRecord> {};
