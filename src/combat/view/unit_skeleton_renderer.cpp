/*
 * Plays a rig's animations, with _currentAnim recording the name last started. OnCreate must look
 * the animations up first, because the states do nothing while their pointers are null. State
 * requests go through Enter, which drops repeats by name, while Attack skips that check so that
 * each attack starts afresh.
 */
#include "combat/view/unit_skeleton_renderer.h"

#include "engine/skeleton/skeleton_animation.h"

namespace TD {

void UnitSkeletonRenderer::Describe(Fields<UnitSkeletonRenderer>& fields) {
    fields.Base<UnitRenderer>();
    fields.Required("_skeAnim", &UnitSkeletonRenderer::_skeAnim);
    fields.Optional("_appearName", &UnitSkeletonRenderer::_appearName);
    fields.Optional("_idleName", &UnitSkeletonRenderer::_idleName);
    fields.Optional("_walkName", &UnitSkeletonRenderer::_walkName);
    fields.Optional("_attackName", &UnitSkeletonRenderer::_attackName);
    fields.Optional("_takeDamageName", &UnitSkeletonRenderer::_takeDamageName);
    fields.Optional("_dieName", &UnitSkeletonRenderer::_dieName);
}

void UnitSkeletonRenderer::PlayAnim(std::string_view animName) {
    if (animName == _currentAnim) return;
    _currentAnim = animName;
    _skeAnim->SetAnimation(0, animName, true);
}

void UnitSkeletonRenderer::SetTimeScale(float timeScale) {
    _skeAnim->SetTimeScale(timeScale);
}

void UnitSkeletonRenderer::Attack(std::string_view /*animName*/) {
    if (!_attackAnim) return;
    // Needed for the return to idle: if the record still said idle, the Idle call on completion
    // would count as a repeat and be dropped.
    _currentAnim = _attackName;
    _skeAnim->ClearTracks();
    _skeAnim->SetAnimation(0, _attackAnim, false);
    _skeAnim->WhenComplete(0, this, [this] { Idle(); });
}

void UnitSkeletonRenderer::OnCreate() {
    _appearAnim = _skeAnim->FindAnimation(_appearName);
    _idleAnim = _skeAnim->FindAnimation(_idleName);
    _walkAnim = _skeAnim->FindAnimation(_walkName);
    _attackAnim = _skeAnim->FindAnimation(_attackName);
    _takeDamageAnim = _skeAnim->FindAnimation(_takeDamageName);
    _dieAnim = _skeAnim->FindAnimation(_dieName);
}

void UnitSkeletonRenderer::Enter(const std::string& name, const RigAnimation* animation, bool loop) {
    // A missing animation leaves the record alone too, so the current one plays on.
    if (!animation || name == _currentAnim) return;
    _currentAnim = name;
    _skeAnim->SetAnimation(0, animation, loop);
}

}  // namespace TD
