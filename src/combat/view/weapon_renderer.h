// The base of the views of a gun or bow, which turn towards their weapon's target.
#pragma once

#include <string_view>

#include "engine/core/scene_object.h"

namespace TD {

class Unit;
class Weapon;

class WeaponRenderer : public Component {
public:
    static void Describe(Fields<WeaponRenderer>& fields);

    Ref<Weapon> GetWeapon() const { return _weapon; }
    bool RotateToTarget() const { return _rotateToTarget; }
    void SetRotateToTarget(bool rotateToTarget) { _rotateToTarget = rotateToTarget; }
    /// Whether it is mirrored for a target on the left, so that it never hangs upside down.
    bool IsFlip() const { return _isFlip; }
    void SetIsFlip(bool isFlip) { _isFlip = isFlip; }

    /// The first unit in the weapon's radar, or null.
    virtual Ref<Unit> GetTarget() const;
    /// Turns towards the target.
    virtual void UpdateDt(float dt);
    virtual void Idle() = 0;
    virtual void Attack(std::string_view atkName) = 0;

protected:
    /// Puts `part` on the side of an ellipse about `center` that faces the target, mirrored and
    /// turned to point at it. Nothing without a target.
    void OrbitTowardsTarget(Transform& part, const Transform& center, Vec2 radii) const;

    Ref<Weapon> _weapon;
    bool _rotateToTarget = true;
    bool _isFlip = true;
};

}  // namespace TD
