// The muzzle of a gun in the hero's hand. It turns him and his arm towards the gun's target.
#pragma once

#include "combat/view/weapon_shoot_point.h"
#include "engine/skeleton/rig.h"

class HeroRenderer;

namespace TD {
class Radar;
}

/// The unit's view must be a `HeroRenderer` whose rig has the bones "Aim_bone" and "Bullet_bone".
class HeroGunShootPoint : public TD::WeaponShootPoint {
public:
    static void Describe(Fields<HeroGunShootPoint>& fields);

    Vec2 GetPoint(Ref<TD::Unit> /*target*/) override { return _transBullet->Position(); }
    void UpdateDt(float dt) override;
    /// The first unit in the radar, or null.
    Ref<TD::Unit> GetTarget() const;

private:
    void FindBones(const TD::Unit& hero);
    void AimAt(Vec2 goal);

    Ref<TD::Radar> _radar;
    Ref<Transform> _transArm;  // these two follow their bones
    Ref<Transform> _transBullet;

    Ref<HeroRenderer> _heroRenderer;
    BoneIndex _armBone{};
    BoneIndex _bulletBone{};
};
