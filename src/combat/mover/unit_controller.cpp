/*
 * Describes the fields that all movers share: the unit is required, `Pause` optional.
 */
#include "combat/mover/unit_controller.h"

#include "combat/unit/unit.h"

namespace TD {

void UnitController::Describe(Fields<UnitController>& fields) {
    fields.Required("_unit", &UnitController::_unit);
    fields.Optional("Pause", &UnitController::Pause);
}

}  // namespace TD
