// The records that drive a weapon. They come with its template, and the tables overwrite them in place.
#pragma once

#include <string>

#include "combat/projectile/projectile_data.h"

namespace TD {

NAMED_ENUM(WeaponType, Melee, Ranged);
NAMED_ENUM(ProjectileShootMultipleType, Cone, MultiTarget, Rain);

struct WeaponMeleeData {
    static void Describe(Fields<WeaponMeleeData>& fields);

    int Penetration = 1;         // units hit by one strike; 0 or less: all in range
    float DealDamageMoment = 0;  // seconds from the start of the attack
    DealDamageData DamageData;
};

struct WeaponRangedData {
    static void Describe(Fields<WeaponRangedData>& fields);

    bool NeedTarget = true;
    int ProjectileNumber = 1;
    float ShootMoment = 0;  // seconds from the start of the attack
    TD::ProjectileShootMultipleType ProjectileShootMultipleType = TD::ProjectileShootMultipleType::Cone;
    float ConeSpreadAngle = 30;
    float RainHeight = 5;            // world units that a rain shot falls
    bool ExploseOnComplete = false;  // rain explodes where it lands
    TD::ProjectileData ProjectileData;
};

struct WeaponData {
    static void Describe(Fields<WeaponData>& fields);

    TD::WeaponType WeaponType = TD::WeaponType::Melee;
    float AttackSpeed = 1;  // attacks a second, not counting the wind-up
    float AttackRange = 1;  // world units
    std::string WeaponAnim;
    std::string UnitAnim;
    WeaponMeleeData MeleeData;
    WeaponRangedData RangedData;
    LifestealData LifeSteal;
};

struct WeaponBonus {
    static void Describe(Fields<WeaponBonus>& fields);

    void Merge(const WeaponBonus& other) { Add(other, 1); }
    void RemoveMerge(const WeaponBonus& other) { Add(other, -1); }

    float AttackSpeedAddPercent = 0;
    float AttackSpeedAddValue = 0;
    float AttackRangeAddPercent = 0;
    float AttackRangeAddValue = 0;
    // These two are carried, but change nothing.
    float ProjectileSpeedAddPercent = 0;
    float ProjectileSpeedAddValue = 0;
    float LifeStealAddPercent = 0;
    int ProjectileCountAdd = 0;

private:
    void Add(const WeaponBonus& other, int sign);
};

}  // namespace TD
