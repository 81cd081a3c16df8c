/*
 * Turns the weapon's cycle into animations on the skeleton. An attack starts its animation and a
 * countdown, and the tick on which the countdown runs out returns to the idle loop. `_currentAnim`
 * holds the name last asked for, so a repeated `Idle` does not restart the loop.
 */
#include "combat/view/weapon_skeleton_renderer.h"

#include "engine/skeleton/skeleton_animation.h"

namespace TD {

void WeaponSkeletonRenderer::Describe(Fields<WeaponSkeletonRenderer>& fields) {
    fields.Base<WeaponRenderer>();
    fields.Required("_skeletonAnim", &WeaponSkeletonRenderer::_skeletonAnim);
    fields.Optional("_idleName", &WeaponSkeletonRenderer::_idleName);
    fields.Optional("_attackName", &WeaponSkeletonRenderer::_attackName);
    fields.Optional("_attackTime", &WeaponSkeletonRenderer::_attackTime);
}

void WeaponSkeletonRenderer::UpdateDt(float dt) {
    if (CountAttackDown(dt)) Idle();
    WeaponRenderer::UpdateDt(dt);
}

void WeaponSkeletonRenderer::Idle() {
    if (_currentAnim == _idleName) return;
    _currentAnim = _idleName;
    _skeletonAnim->SetAnimation(0, _idleAnim, true);
}

void WeaponSkeletonRenderer::Attack(std::string_view atkName) {
    if (atkName.empty()) {
        _currentAnim = _attackName;
        // If the track does not take the animation, no new countdown starts.
        if (!_skeletonAnim->SetAnimation(0, _attackAnim, false)) return;
    } else {
        _currentAnim = atkName;
        _skeletonAnim->SetAnimation(0, atkName, false);
    }
    _attackTimeCD = _attackTime;
}

void WeaponSkeletonRenderer::OnCreate() {
    _idleAnim = _skeletonAnim->FindAnimation(_idleName);
    _attackAnim = _skeletonAnim->FindAnimation(_attackName);
}

bool WeaponSkeletonRenderer::CountAttackDown(float dt) {
    // Makes the end show once: from 1 with ticks of 0.4 the rest is 0.6, 0.2, then -0.2, which
    // returns true, and later ticks stop here.
    if (_attackTimeCD <= 0) return false;
    _attackTimeCD -= dt;
    return _attackTimeCD <= 0;
}

}  // namespace TD
