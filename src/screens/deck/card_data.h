// What the deck's screens look up about a tower card.
#pragma once

#include "gamedata/define/enums.h"

class PlayerBuildingData;
struct ConfigNameDescriptionRecord;

namespace CardData {

PlayerBuildingData& Saved();

// Both throw a `DataError` for a card without a row.
int UnlockStage(VelBuildingId id);
const ConfigNameDescriptionRecord& Texts(VelBuildingId id);

}  // namespace CardData
