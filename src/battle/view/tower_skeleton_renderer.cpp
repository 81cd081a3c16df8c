/*
 * Plays a tower's animations by star and keeps its weapon in step. `SetStar` fixes the prefix for
 * later names, and both posing and upgrading go through it. `PlayAnim`, `Walk` and `PlayOnce` ask
 * `MayStart`, which refuses a repeat of the current animation and everything during a level-up.
 * Standing still is a time scale of 0, with the former scale kept for when the tower moves again.
 */
#include "battle/view/tower_skeleton_renderer.h"

#include "battle/view/weapon_renderers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/task/waits.h"

namespace {

constexpr int kUpgradeMilliseconds = 1333;

}  // namespace

void TowerSkeletonRenderer::Describe(Fields<TowerSkeletonRenderer>& fields) {
    fields.Base<UnitSkeletonRenderer>();
    fields.Optional("_levelUpName", &TowerSkeletonRenderer::_levelUpName);
    fields.Optional("_weaponRenderer", &TowerSkeletonRenderer::_weaponRenderer);
}

void TowerSkeletonRenderer::SetStar(int star) {
    _star = star;
    // Star 2 gives "lv2lvlup". As this is now the current name, a following `Idle` counts as a
    // change and is played.
    _currentAnim = StarPrefix() + _levelUpName;
}

void TowerSkeletonRenderer::SetPoseByStar(int star) {
    SetStar(star);
    _currentAnim = StarPrefix() + _idleName;
    _skeAnim->SetAnimation(0, _currentAnim, true);
    // After the animation is set, so the tower holds the pose of the new star.
    PauseAnimation();
    if (!_weaponRenderer) return;
    _weaponRenderer->GetObject().SetActive(true);
    // Before `Idle`, which builds its name from the prefix.
    _weaponRenderer->SetPrefixAnim(StarPrefix());
    _weaponRenderer->Idle();
}

Task<> TowerSkeletonRenderer::Upgrade(int star) {
    // A second call returns at once and leaves the star as it was.
    if (_isUpgrading) co_return;
    _isUpgrading = true;
    SetStar(star);
    // A tower that is not placed is frozen, and would not show its level-up.
    ResumeAnimation();
    _skeAnim->SetAnimation(0, _currentAnim, false);
    if (_weaponRenderer) {
        _weaponRenderer->SetPrefixAnim(StarPrefix());
        _weaponRenderer->PlayUpgradeAnim();
    }
    // A fixed time, whatever the time scale of the animation.
    co_await WaitMilliseconds(kUpgradeMilliseconds);
    // Cleared before `Idle`, which `MayStart` would refuse otherwise. `Idle` then freezes the
    // tower again if it is not placed.
    _isUpgrading = false;
    Idle();
    if (_weaponRenderer) _weaponRenderer->Idle();
}

void TowerSkeletonRenderer::SetPlaced(bool placed) {
    _isPlaced = placed;
    MoveIfPlaced();
}

void TowerSkeletonRenderer::PauseAnimation() {
    // A second pause in a row would save the 0 as the scale to return to.
    if (!std::exchange(_isAnimationPaused, true)) {
        _savedTimeScale = _skeAnim->TimeScale();
        _skeAnim->SetTimeScale(0);
    }
    if (_weaponRenderer) _weaponRenderer->SkeletonAnim()->SetTimeScale(0);
}

void TowerSkeletonRenderer::ResumeAnimation() {
    if (std::exchange(_isAnimationPaused, false)) _skeAnim->SetTimeScale(_savedTimeScale);
    if (_weaponRenderer) _weaponRenderer->SkeletonAnim()->SetTimeScale(1);
}

void TowerSkeletonRenderer::SetTimeScale(float timeScale) {
    _skeAnim->SetTimeScale(timeScale);
    _savedTimeScale = timeScale;
}

void TowerSkeletonRenderer::PlayAnim(std::string_view animName) {
    if (!MayStart(animName)) return;
    UnitSkeletonRenderer::PlayAnim(animName);
    MoveIfPlaced();
}

void TowerSkeletonRenderer::Walk() {
    if (!_walkAnim || !MayStart(_walkName)) return;
    MoveIfPlaced();
    UnitSkeletonRenderer::Walk();
}

// Does not ask `MayStart`, so an attack can follow on the same attack and starts from its
// beginning.
void TowerSkeletonRenderer::Attack(std::string_view /*animName*/) {
    if (_isUpgrading) return;
    _currentAnim = StarPrefix() + _attackName;
    _skeAnim->ClearTracks();
    ResumeAnimation();
    _skeAnim->SetAnimation(0, _currentAnim, false);
    _skeAnim->WhenComplete(0, this, [this] { Idle(); });
}

void TowerSkeletonRenderer::Die() {
    // During a level-up the death is not played either, so the weapon stays.
    if (_weaponRenderer && !_isUpgrading) _weaponRenderer->GetObject().SetActive(false);
    PlayOnce(_dieName, _dieAnim);
}

// These names carry no star. A rig without the animation has null here, and the call does nothing.
void TowerSkeletonRenderer::PlayOnce(const std::string& name, const RigAnimation* animation) {
    if (!animation || !MayStart(name)) return;
    ResumeAnimation();
    Enter(name, animation, false);
}
