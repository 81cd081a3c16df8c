/*
 * Binds the damage number template to its data field; finding other templates stays abstract.
 */
#include "combat/core/td_resource_manager.h"

#include "combat/feedback/damage_number.h"

void TD::TDResourceManager::Describe(Fields<TDResourceManager>& fields) {
    fields.Optional("_damageNumber", &TDResourceManager::_damageNumber);
}
