/*
 * Gives the equipment screens one way to an item's catalogue row and to the player's gear and
 * material. `PlayerDataManager` is asked at each call, and nothing is kept here.
 */
#include "screens/equipment/equipment_lookups.h"

#include "gamedata/player/player_data_manager.h"
#include "gamedata/tables/config_manager.h"

const ConfigEquipmentRecord& Gear::RowOf(const EquipItemInfo& item) {
    const ConfigEquipmentRecord* row = ConfigManager::Equipment().GetById(item.Id);
    if (!row) throw DataError("ConfigEquipment has no row " + item.Id);
    return *row;
}

PlayerEquipInven& Gear::Inventory() {
    return PlayerDataManager::Instance()->EquipInven();
}

PlayerEquipment& Gear::Loadout() {
    return PlayerDataManager::Instance()->Equipment();
}

WenCurrency& Gear::Material() {
    return PlayerDataManager::Instance()->EnhanceMat();
}
