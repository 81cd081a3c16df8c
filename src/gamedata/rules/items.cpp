/*
 * Lists the four fields of a piece of equipment, each optional and under its own name.
 */
#include "gamedata/rules/items.h"

void EquipItemInfo::Describe(Fields<EquipItemInfo>& fields) {
    fields.Optional("Uid", &EquipItemInfo::Uid);
    fields.Optional("Id", &EquipItemInfo::Id);
    fields.Optional("Level", &EquipItemInfo::Level);
    fields.Optional("Rarity", &EquipItemInfo::Rarity);
}
