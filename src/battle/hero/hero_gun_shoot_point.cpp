/*
 * On each update, turns the hero towards the first unit in the radar, points his aim bone at it
 * and moves the arm and bullet transforms onto their bones. The renderer and bone indices are
 * looked up once the weapon has a unit, and then kept. Without a target the pose is left alone.
 */
#include "battle/hero/hero_gun_shoot_point.h"

#include "battle/view/hero_renderer.h"
#include "combat/unit/unit.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

/// So far out that the arm's own offset from the hero's feet hardly bends its aim.
constexpr float kAimDistance = 10;

}  // namespace

void HeroGunShootPoint::Describe(Fields<HeroGunShootPoint>& fields) {
    fields.Base<WeaponShootPoint>();
    fields.Required("_radar", &HeroGunShootPoint::_radar);
    fields.Required("_transArm", &HeroGunShootPoint::_transArm);
    fields.Required("_transBullet", &HeroGunShootPoint::_transBullet);
}

void HeroGunShootPoint::UpdateDt(float /*dt*/) {
    const Ref<TD::Unit> hero = _weapon->GetUnit();
    if (!hero) return;
    if (!_heroRenderer) FindBones(*hero);
    if (const Ref<TD::Unit> target = GetTarget()) AimAt(target->GetGoalPoint());
}

Ref<TD::Unit> HeroGunShootPoint::GetTarget() const {
    return _radar->FirstTarget();
}

void HeroGunShootPoint::FindBones(const TD::Unit& hero) {
    _heroRenderer = hero.Renderer().As<HeroRenderer>();
    const SkeletonAnimation& skeleton = *_heroRenderer->SkeletonAnim();
    _armBone = skeleton.FindBone("Aim_bone").value();
    _bulletBone = skeleton.FindBone("Bullet_bone").value();
}

void HeroGunShootPoint::AimAt(Vec2 goal) {
    const Vec2 position = _heroRenderer->GetTransform().Position();
    // Only the direction counts: a goal 3 to the right and 4 up gives (0.6, 0.8), stretched to (6,
    // 8), and the mirroring below makes that (-6, 8).
    Vec2 aim = Normalized(goal - position) * kAimDistance;
    // The hero is drawn facing left, so his bones are mirrored while he faces right.
    const bool isOnRight = position.x < goal.x;
    // A goal straight above or below counts as left, since the comparison is strict.
    _heroRenderer->Rotate(isOnRight ? TD::Direction::Right : TD::Direction::Left);
    if (isOnRight) aim.x = -aim.x;

    SkeletonAnimation& skeleton = *_heroRenderer->SkeletonAnim();
    skeleton.SetBoneLocalPosition(_armBone, aim);
    // Read after the aim bone is set, so that the muzzle which `GetPoint` reports belongs to the
    // new aim.
    _transBullet->SetPosition(skeleton.BoneWorldPosition(_bulletBone));
    _transArm->SetPosition(skeleton.BoneWorldPosition(_armBone));
}
