// Weapon views of a single picture: one that only turns, and a gun that orbits its owner.
#pragma once

#include "combat/view/weapon_renderer.h"

class SpriteRenderer;

namespace TD {

class WeaponSpriteRenderer : public WeaponRenderer {
public:
    static void Describe(Fields<WeaponSpriteRenderer>& fields);

    void Idle() override {}
    void Attack(std::string_view /*atkName*/) override {}

protected:
    Ref<SpriteRenderer> _spriteRenderer;
};

/// Moves at each attack, or with `_alwaysFollowTarget` on every tick. The view's own object stays put.
class HeroWeaponSpriteRenderer : public WeaponSpriteRenderer {
public:
    static void Describe(Fields<HeroWeaponSpriteRenderer>& fields);

    void UpdateDt(float dt) override;
    void Attack(std::string_view /*atkName*/) override { FollowTarget(); }
    void FollowTarget();

private:
    void OnCreate() override;

    Ref<Transform> _center;
    Ref<Transform> _transMove;
    float _elipseX = 0.2f;
    float _elipseY = 0.75f;
    bool _alwaysFollowTarget = false;
    Vec3 _defaultPos{};  // where the moving part started, in its parent
};

}  // namespace TD
