/*
 * Lists the fields of the shoot points; the transform kind adds a required _shootPoint to the
 * optional _weapon of its base.
 */
#include "combat/view/weapon_shoot_point.h"

#include "combat/weapon/weapon.h"

namespace TD {

void WeaponShootPoint::Describe(Fields<WeaponShootPoint>& fields) {
    fields.Optional("_weapon", &WeaponShootPoint::_weapon);
}

void WeaponTransformShootPoint::Describe(Fields<WeaponTransformShootPoint>& fields) {
    fields.Base<WeaponShootPoint>();
    fields.Required("_shootPoint", &WeaponTransformShootPoint::_shootPoint);
}

}  // namespace TD
