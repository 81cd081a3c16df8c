// The views of the hero's and the towers' weapons.
#pragma once

#include "combat/view/weapon_skeleton_renderer.h"

class HeroRenderer;

/// A weapon that swings round an ellipse to the side of its target: at each attack, or with
/// `_alwaysFollowTarget` on every tick. When the attack's time is over it goes back to where it started.
class OrbitingWeaponRenderer : public TD::WeaponSkeletonRenderer {
public:
    static void Describe(Fields<OrbitingWeaponRenderer>& fields);

    void UpdateDt(float dt) override;

protected:
    void OnCreate() override;
    void FollowTarget() const { OrbitTowardsTarget(*_transMove, *_center, {_elipseX, _elipseY}); }

    Ref<Transform> _transMove;

private:
    Ref<Transform> _center;
    float _elipseX = 0.2f;
    float _elipseY = 0.75f;
    bool _alwaysFollowTarget = false;
    Vec3 _defaultPos{};
};

/// For a gun that is a rig of its own. With `_followUnitDirection` it faces as its owner does while idle.
class HeroWeaponRenderer : public OrbitingWeaponRenderer {
public:
    static void Describe(Fields<HeroWeaponRenderer>& fields);

    void UpdateDt(float dt) override;
    void Idle() override;
    void Attack(std::string_view atkName) override;

private:
    bool _followUnitDirection = false;
    bool _isIdle = true;
};

/// Its animations carry the prefix of its tower's star, as in "lv2atk".
class TowerWeaponRenderer : public OrbitingWeaponRenderer {
public:
    static void Describe(Fields<TowerWeaponRenderer>& fields);

    Ref<SkeletonAnimation> SkeletonAnim() const { return _skeletonAnim; }
    void SetPrefixAnim(std::string prefix) { _prefix = std::move(prefix); }

    void Idle() override;
    void Attack(std::string_view atkName) override;
    void PlayUpgradeAnim() { Play(_prefix + _levelUpName, false); }

private:
    void Play(std::string animName, bool loop);

    std::string _levelUpName = "lvlup";
    std::string _prefix = "lv1";
};

/// For a gun that is a skin of the hero's rig. While it is in use he holds it, keeps it on its target
/// whichever way he walks, and lowers it when there is none.
class HeldGunRenderer : public TD::WeaponRenderer {
public:
    static void Describe(Fields<HeldGunRenderer>& fields);

    void UpdateDt(float /*dt*/) override {}
    void Idle() override {}
    void Attack(std::string_view /*atkName*/) override {}

private:
    void OnLateUpdate(float dt) override;

    std::string _skin;
    std::string _weaponName;  // see `HeroRenderer::Hold`
};
