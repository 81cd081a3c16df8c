/*
 * Looks up the player's saved cards and a card's config rows for the deck's screens.
 */
#include "screens/deck/card_data.h"

#include "gamedata/player/player_data_manager.h"
#include "gamedata/tables/config_manager.h"

namespace {

template <class Record>
const Record& Require(const Record* row, std::string_view table, VelBuildingId id) {
    // Throwing here, with the table and card in the message, lets both lookups return without a
    // null check in their callers.
    if (!row) throw DataError(fmt::format("{} has no row for {}", table, EnumName(id)));
    return *row;
}

}  // namespace

PlayerBuildingData& CardData::Saved() {
    return PlayerDataManager::Instance()->Building();
}

int CardData::UnlockStage(VelBuildingId id) {
    return Require(ConfigManager::BuildingUnlock().GetById(id), "ConfigBuildingUnlock", id).StageUnlock;
}

const ConfigNameDescriptionRecord& CardData::Texts(VelBuildingId id) {
    // This table is keyed by the enumerator's name, not by the id itself.
    return Require(ConfigManager::NameDescription().GetById(EnumName(id)), "ConfigNameDescription", id);
}
