// The game's fixed numbers.
#pragma once

#include <array>

#include "combat/unit/unit_stat.h"
#include "gamedata/define/enums.h"

namespace Vel::Define {

inline constexpr int DefaultEnergyCapping = 30;
/// Seconds of wall-clock time for each point.
inline constexpr int DefaultEnergyPacing = 1440;
inline constexpr int EquipMergeFoodCount = 2;
/// Offered at each hero level.
inline constexpr int DefaultAbilityCount = 3;
inline constexpr int RefreshShopPrice = 15;

/// The order of the loadout.
inline constexpr std::array EquipmentSlotTypes{EquipmentType::Helmet, EquipmentType::Armor,
                                               EquipmentType::Weapon, EquipmentType::Shoes};

/// Footprints in grid cells, of the buildings that have a card.
extern const OrderedMap<VelBuildingId, Vec2Int> DictTowerSize;

/// The hero without equipment.
TD::UnitStat DefaultHeroData();

}  // namespace Vel::Define
