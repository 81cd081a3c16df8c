// What a weapon says about its shots and the explosions they leave. Times are seconds.
#pragma once

#include <string>

#include "combat/damage/damage.h"

namespace TD {

struct ExplosionData {
    static void Describe(Fields<ExplosionData>& fields);

    std::string Id;  // of the template and its pool
    float LifeTime = 1;
    float Range = 1;  // scales the object, and its trigger area with it
    float StartDealDamageMoment = 0;
    bool DealCollisionDamage = false;
    DealDamageData CollisionDamage;  // once, to every unit inside
    float StayInterval = 0;          // 0 or less: no stay damage
    DealDamageData StayDamage;
};

NAMED_ENUM(ProjectileFlyType, Straight, Arc, Homing, HitScan);

struct ProjectileData {
    static void Describe(Fields<ProjectileData>& fields);

    std::string Id;  // of the template and its pool
    float Size = 1;
    ProjectileFlyType FlyType = ProjectileFlyType::Straight;
    float LifeTime = 10;
    float Speed = 10;     // each flight mode reads it in its own way
    int Penetration = 1;  // hits that end the shot; 0 or less: none do
    float ArcMaxHeightY = 3;
    bool DealCollisionDamage = false;
    DealDamageData CollisionDamage;  // to each unit that it meets
    float StayInterval = 0;          // 0 or less: no stay damage
    DealDamageData StayDamage;
    bool CreateExplosion = false;
    ExplosionData Explosion;
};

/// Where one shot starts and what it is aimed at.
struct ProjectileFlyParam {
    Ref<Unit> Target;
    Vec2 StartPos{0};
    Vec2 Direction{0};  // of length 1, or zero
    Vec2 TargetPos{0};
    // Both are for straight flights only.
    bool StopAtTarget = false;
    bool ExploseOnComplete = false;
};

}  // namespace TD
