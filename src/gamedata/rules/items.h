// What a reward grants, and one piece of equipment.
#pragma once

#include <memory>
#include <string>

#include "engine/data/fields.h"
#include "gamedata/define/enums.h"

/// One entry of a reward.
struct VelItemInfo {
    std::string Id;
    ItemType Type = ItemType::None;
    double Quantity = 0;

    bool operator==(const VelItemInfo&) const = default;
};

struct EquipItemInfo {
    static void Describe(Fields<EquipItemInfo>& fields);

    std::string Uid;  // empty until the item is owned; never holds "_"
    std::string Id;   // in the catalogue
    int Level = 1;
    EquipmentRarity Rarity = EquipmentRarity::Common;

    bool operator==(const EquipItemInfo&) const = default;
};

/// An owned item is the inventory's own record, so it shows later enhancing and merging.
using EquipItemPtr = std::shared_ptr<const EquipItemInfo>;
