/*
 * Plays the hero's leg loops and his gun's recoil on two tracks of one rig, so that neither
 * interrupts the other. `Hold` sets the weapon name from which `Attack` builds its animation name,
 * so it has to run before the first shot with a new gun.
 */
#include "battle/view/hero_renderer.h"

#include "engine/skeleton/skeleton_animation.h"

void HeroRenderer::Describe(Fields<HeroRenderer>& fields) {
    fields.Base<UnitRenderer>();
    fields.Required("_skeletonAnim", &HeroRenderer::_skeletonAnim);
    fields.Optional("_legTrack", &HeroRenderer::_legTrack);
    fields.Optional("_bodyTrack", &HeroRenderer::_bodyTrack);
    fields.Optional("_weaponName", &HeroRenderer::_weaponName);
    fields.Optional("_bodyAttackPrefix", &HeroRenderer::_bodyAttackPrefix);
    fields.Optional("_legIdleName", &HeroRenderer::_legIdleName);
    fields.Optional("_legRunName", &HeroRenderer::_legRunName);
}

void HeroRenderer::Hold(const std::string& skin, const std::string& weaponName) {
    // `HeldGunRenderer` calls this on every late update, so the skin is set only when it changes.
    if (_skeletonAnim->Skin().name != skin) _skeletonAnim->SetSkin(skin);
    _weaponName = weaponName;
}

void HeroRenderer::Rotate(TD::Direction direction) {
    GetTransform().SetLocalScale({direction == TD::Direction::Right ? -1 : 1, 1, 1});
}

void HeroRenderer::Rotate(Vec2 direction) {
    Rotate(direction.x > 0 ? TD::Direction::Right : TD::Direction::Left);
}

void HeroRenderer::SetTimeScale(float timeScale) {
    _skeletonAnim->SetTimeScale(timeScale);
}

void HeroRenderer::Attack(std::string_view /*animName*/) {
    // The default names give "body_atk_pistol". Each shot starts it afresh.
    _skeletonAnim->SetAnimation(_bodyTrack, _bodyAttackPrefix + _weaponName, false);
}

void HeroRenderer::PlayLegs(Legs legs, const std::string& animName) {
    // Setting a loop again on each call would hold it at its start. `Unset` equals neither pose,
    // so the first call gets through.
    if (legs == _legs) return;
    _legs = legs;
    _skeletonAnim->SetAnimation(_legTrack, animName, true);
}
