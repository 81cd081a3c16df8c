/*
 * Lets fighters strike and flinch, and lets the dead fall. Both classes listen to the unit's
 * `OnTakeDamage`, so they react within the blow and not on a later tick. The fighter keeps its
 * main animation on track 0 and lays the flinch over it on another, while the falling body keeps a
 * flag that only `Reset` takes back.
 */
#include "battle/view/reactions.h"

#include "combat/unit/unit.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/trigger/trigger_area.h"

namespace {

constexpr int kFlinchTrack = 1;

}  // namespace

void FighterRenderer::OnCreate() {
    UnitSkeletonRenderer::OnCreate();
    _unit->OnTakeDamage.Add(this, &FighterRenderer::TakeDamage);
}

void FighterRenderer::Idle() {
    if (_currentAnim != _attackName) UnitSkeletonRenderer::Idle();
}

void FighterRenderer::Attack(std::string_view animName) {
    FaceTarget();
    UnitSkeletonRenderer::Attack(animName);
    // Calls the base's `Idle`, because this class's own refuses while the attack is still the
    // current animation.
    _skeAnim->WhenComplete(0, this, [this] { UnitSkeletonRenderer::Idle(); });
}

void FighterRenderer::FaceTarget() {
    for (const Ref<TD::Weapon> weapon : _unit->Weapons()) {
        const Ref<TD::Unit> target = weapon->GetRadar()->FirstTarget();
        // The first weapon that is attacking and has a target decides. Without one the fighter
        // keeps facing as it did.
        if (target && weapon->IsAttacking()) return Rotate(target->GetGoalPoint() - _unit->GetGoalPoint());
    }
}

void FighterRenderer::TakeDamage() {
    // Otherwise a flinch from an earlier hit would play on over the death.
    if (!_unit->IsAlive()) return _skeAnim->ClearTrack(kFlinchTrack);
    _skeAnim->SetAnimation(kFlinchTrack, _takeDamageAnim, false);
    _skeAnim->WhenComplete(kFlinchTrack, this, [this] { _skeAnim->ClearTrack(kFlinchTrack); });
}

void UnitFall::Describe(Fields<UnitFall>& fields) {
    fields.Base<UnitDie>();
    fields.Required("_collider", &UnitFall::_collider);
    fields.Required("_effect", &UnitFall::_effect);
}

void UnitFall::OnCreate() {
    _unit->OnTakeDamage.Add(this, &UnitFall::FallIfDead);
}

void UnitFall::UpdateDt(float dt) {
    // Catches a death that came without a damage event.
    FallIfDead();
    UnitDie::UpdateDt(dt);
}

void UnitFall::Reset() {
    UnitDie::Reset();
    // A reset of a standing unit must not restart its view.
    if (_isFallen) SetFallen(false);
}

void UnitFall::FallIfDead() {
    // Both the blow and each tick get here. The flag lets the first through, so `Die` is asked for
    // once.
    if (!_isFallen && !_unit->IsAlive()) SetFallen(true);
}

void UnitFall::SetFallen(bool isFallen) {
    _isFallen = isFallen;
    _collider->SetEnabled(!isFallen);
    _effect->SetActive(isFallen);
    isFallen ? _unit->Renderer()->Die() : _unit->Renderer()->Idle();
}
