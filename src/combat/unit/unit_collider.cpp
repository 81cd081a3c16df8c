/*
 * Describes the link from a collider to its unit.
 */
#include "combat/unit/unit_collider.h"

#include "combat/unit/unit.h"

namespace TD {

void UnitCollider::Describe(Fields<UnitCollider>& fields) {
    fields.Optional("_unit", &UnitCollider::_unit);
}

}  // namespace TD
