// What every equipment screen asks of the catalogue and of the player's data.
#pragma once

#include "gamedata/rules/items.h"

class PlayerEquipInven;
class PlayerEquipment;
class WenCurrency;
struct ConfigEquipmentRecord;

namespace Gear {

/// Throws a `DataError` for an id that the catalogue lacks.
const ConfigEquipmentRecord& RowOf(const EquipItemInfo& item);
PlayerEquipInven& Inventory();
PlayerEquipment& Loadout();
/// What enhancing costs.
WenCurrency& Material();

/// What a merge makes of a rarity below the highest.
constexpr EquipmentRarity NextRarity(EquipmentRarity rarity) {
    return static_cast<EquipmentRarity>(static_cast<int>(rarity) + 1);
}

}  // namespace Gear
