/*
 * Moves and animates the weapons of hero and towers. The orbiting ones turn to their target when
 * they attack, and a countdown in `UpdateDt` brings them back to idle and to their starting place.
 * The held gun has no rig of its own: it works through its owner's `HeroRenderer`, late in the
 * frame.
 */
#include "battle/view/weapon_renderers.h"

#include "battle/view/hero_renderer.h"
#include "combat/unit/unit.h"
#include "combat/view/weapon_shoot_point.h"
#include "combat/weapon/weapon.h"
#include "engine/skeleton/skeleton_animation.h"

void OrbitingWeaponRenderer::Describe(Fields<OrbitingWeaponRenderer>& fields) {
    fields.Base<WeaponSkeletonRenderer>();
    fields.Required("_center", &OrbitingWeaponRenderer::_center);
    fields.Required("_transMove", &OrbitingWeaponRenderer::_transMove);
    fields.Optional("_elipseX", &OrbitingWeaponRenderer::_elipseX);
    fields.Optional("_elipseY", &OrbitingWeaponRenderer::_elipseY);
    fields.Optional("_alwaysFollowTarget", &OrbitingWeaponRenderer::_alwaysFollowTarget);
}

void OrbitingWeaponRenderer::OnCreate() {
    WeaponSkeletonRenderer::OnCreate();
    // Kept before the first attack moves the weapon away.
    _defaultPos = _transMove->LocalPosition();
}

void OrbitingWeaponRenderer::UpdateDt(float dt) {
    if (CountAttackDown(dt)) {
        Idle();
        _transMove->SetLocalPosition(_defaultPos);
        _transMove->SetLocalRotation(kNoRotation);
    }
    // After the reset, so a weapon that follows all the time turns back to its target in the same
    // tick.
    if (_alwaysFollowTarget) FollowTarget();
}

void HeroWeaponRenderer::Describe(Fields<HeroWeaponRenderer>& fields) {
    fields.Base<OrbitingWeaponRenderer>();
    fields.Optional("_followUnitDirection", &HeroWeaponRenderer::_followUnitDirection);
}

void HeroWeaponRenderer::UpdateDt(float dt) {
    // Runs first, as it may call `Idle`, and then the owner's facing is taken over in the same
    // tick.
    OrbitingWeaponRenderer::UpdateDt(dt);
    if (_isIdle && _followUnitDirection)
        _transMove->SetLocalScale(_weapon->GetUnit()->Renderer()->GetTransform().LocalScale());
}

void HeroWeaponRenderer::Idle() {
    WeaponSkeletonRenderer::Idle();
    _isIdle = true;
}

void HeroWeaponRenderer::Attack(std::string_view atkName) {
    FollowTarget();
    WeaponSkeletonRenderer::Attack(atkName);
    // Until the next `Idle` the owner's scale is not copied, so his turning does not flip the gun
    // during an attack.
    _isIdle = false;
}

void TowerWeaponRenderer::Describe(Fields<TowerWeaponRenderer>& fields) {
    fields.Base<OrbitingWeaponRenderer>();
    fields.Optional("_levelUpName", &TowerWeaponRenderer::_levelUpName);
}

void TowerWeaponRenderer::Idle() {
    // A new prefix makes a new name, so a changed star starts its own idle, while repeated calls
    // leave the loop running.
    if (std::string name = _prefix + _idleName; name != _currentAnim) Play(std::move(name), true);
}

void TowerWeaponRenderer::Attack(std::string_view atkName) {
    FollowTarget();
    // A given name is played as it is, without the star's prefix.
    Play(atkName.empty() ? _prefix + _attackName : std::string(atkName), false);
    // The base's `Attack` is not called here, so the countdown that ends the attack has to be
    // started by hand.
    _attackTimeCD = _attackTime;
}

void TowerWeaponRenderer::Play(std::string animName, bool loop) {
    _currentAnim = std::move(animName);
    _skeletonAnim->SetAnimation(0, _currentAnim, loop);
}

void HeldGunRenderer::Describe(Fields<HeldGunRenderer>& fields) {
    fields.Base<WeaponRenderer>();
    fields.Required("_skin", &HeldGunRenderer::_skin);
    fields.Required("_weaponName", &HeldGunRenderer::_weaponName);
}

// Late, because the stick turns the hero after his gun has aimed.
void HeldGunRenderer::OnLateUpdate(float /*dt*/) {
    const Ref<TD::Unit> hero = _weapon->GetUnit();
    if (!hero) return;
    // The owner's view must be a `HeroRenderer`; the result of the cast is used unchecked.
    HeroRenderer& view = *hero->Renderer().As<HeroRenderer>();
    view.Hold(_skin, _weaponName);
    // A tick of length 0 aims again after the hero has turned, without letting time pass.
    GetTarget() ? _weapon->ShootPoint()->UpdateDt(0) : view.SkeletonAnim()->ResetBones();
}
