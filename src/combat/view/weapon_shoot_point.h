// The muzzle from which a ranged weapon's projectiles leave.
#pragma once

#include "engine/core/scene_object.h"

namespace TD {

class Unit;
class Weapon;

class WeaponShootPoint : public Component {
public:
    static void Describe(Fields<WeaponShootPoint>& fields);

    Ref<Weapon> GetWeapon() const { return _weapon; }

    /// In the world. `target` may be null.
    virtual Vec2 GetPoint(Ref<Unit> target) = 0;
    virtual void UpdateDt(float dt) = 0;

protected:
    Ref<Weapon> _weapon;
};

/// A muzzle that an object marks.
class WeaponTransformShootPoint : public WeaponShootPoint {
public:
    static void Describe(Fields<WeaponTransformShootPoint>& fields);

    Vec2 GetPoint(Ref<Unit> /*target*/) override { return _shootPoint->Position(); }
    void UpdateDt(float /*dt*/) override {}

private:
    Ref<Transform> _shootPoint;
};

}  // namespace TD
