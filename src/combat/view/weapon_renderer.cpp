/*
 * Turns a weapon's view towards the first unit in its radar. UpdateDt rotates the view in place,
 * while OrbitTowardsTarget also moves a part around a centre; without a radar or a target both
 * leave things as they were.
 */
#include "combat/view/weapon_renderer.h"

#include <cmath>

#include "combat/core/utils.h"
#include "combat/unit/unit.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"

namespace TD {

namespace {

/// Mirrors `part` for a direction that does not lead right, and points it along `direction`.
void MirrorAndTurn(Transform& part, Vec3 direction) {
    // Straight up or down counts as left here, since x must be above 0 for a scale of 1.
    const float scaleX = direction.x > 0 ? 1 : -1;
    part.SetLocalScale({scaleX, 1, 1});
    part.SetRotation(Utils::RotateToDirection(direction, scaleX));
}

}  // namespace

void WeaponRenderer::Describe(Fields<WeaponRenderer>& fields) {
    fields.Required("_weapon", &WeaponRenderer::_weapon);
    fields.Optional("_rotateToTarget", &WeaponRenderer::_rotateToTarget);
    fields.Optional("_isFlip", &WeaponRenderer::_isFlip);
}

Ref<Unit> WeaponRenderer::GetTarget() const {
    const Ref<Radar> radar = _weapon->GetRadar();
    return radar ? radar->FirstTarget() : nullptr;
}

void WeaponRenderer::UpdateDt(float /*dt*/) {
    if (!_rotateToTarget) return;
    const Ref<Unit> target = GetTarget();
    if (!target) return;
    const Vec3 direction = Normalized(target->GetTransform().Position() - GetTransform().Position());
    // This overwrites the whole local scale, so a flipping view can carry no size of its own.
    if (_isFlip) return MirrorAndTurn(GetTransform(), direction);
    GetTransform().SetRotation(Utils::RotateToDirection(direction, 1));
}

void WeaponRenderer::OrbitTowardsTarget(Transform& part, const Transform& center, Vec2 radii) const {
    const Ref<Unit> target = GetTarget();
    if (!target) return;
    const Vec2 middle = center.Position();
    const Vec2 direction = Vec2(target->GetTransform().Position()) - middle;
    const float radians = std::atan2(direction.y, direction.x);
    // The angle is applied before the radii stretch it: a target at 45 degrees with radii (2, 1)
    // puts the part at about (1.41, 0.71) from the middle.
    part.SetPosition({middle + radii * Vec2(std::cos(radians), std::sin(radians)), 0});
    MirrorAndTurn(part, {direction, 0});
}

}  // namespace TD
