/*
 * Binds the fields of the picture views and moves the orbiting part of a hero's weapon. Both ways
 * of moving it, the per-tick one and the one at an attack, go through `FollowTarget`.
 */
#include "combat/view/weapon_sprite_renderer.h"

#include "engine/render/sprite_renderer.h"

namespace TD {

void WeaponSpriteRenderer::Describe(Fields<WeaponSpriteRenderer>& fields) {
    fields.Base<WeaponRenderer>();
    fields.Optional("_spriteRenderer", &WeaponSpriteRenderer::_spriteRenderer);
}

void HeroWeaponSpriteRenderer::Describe(Fields<HeroWeaponSpriteRenderer>& fields) {
    fields.Base<WeaponSpriteRenderer>();
    fields.Required("_center", &HeroWeaponSpriteRenderer::_center);
    fields.Required("_transMove", &HeroWeaponSpriteRenderer::_transMove);
    fields.Optional("_elipseX", &HeroWeaponSpriteRenderer::_elipseX);
    fields.Optional("_elipseY", &HeroWeaponSpriteRenderer::_elipseY);
    fields.Optional("_alwaysFollowTarget", &HeroWeaponSpriteRenderer::_alwaysFollowTarget);
}

// The base class's tick is not called. Without the flag nothing here moves the part between
// attacks.
void HeroWeaponSpriteRenderer::UpdateDt(float /*dt*/) {
    if (_alwaysFollowTarget) FollowTarget();
}

void HeroWeaponSpriteRenderer::FollowTarget() {
    OrbitTowardsTarget(*_transMove, *_center, {_elipseX, _elipseY});
}

void HeroWeaponSpriteRenderer::OnCreate() {
    _defaultPos = _transMove->LocalPosition();
}

}  // namespace TD
