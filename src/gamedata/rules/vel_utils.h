// The rules that screens and save parts share, and the text forms of rewards and equipment.
//
// A reward reads "Gold:1000_2000;equip_pistol_0:1;equipR_None_BattleChapter1:10;Mat_Archer:5": an
// item id and a quantity, or a range to draw a whole quantity from.
//
//     catalogue id    equip_pistol
//     short id        equip_pistol_<rarity number>, perhaps followed by _<level>
//     full id         equip_pistol_<rarity number>_<level>_<uid>
//     random id       equipR_<EquipmentType, None for any>_<row of the rarity rates>
#pragma once

#include <optional>
#include <vector>

#include "combat/unit/unit_stat.h"
#include "gamedata/rules/items.h"
#include "gamedata/tables/building_stat_table.h"

struct ConfigEquipmentRarityRateRecord;

namespace VelUtils {

/// With what the player wears now.
TD::UnitStat GetHeroTotalStat();

/// Entries that do not read, or whose id has no item type, are skipped.
std::vector<VelItemInfo> ParseStringToListItemInfo(std::string_view text);
std::optional<VelItemInfo> ParseStringToItemInfo(std::string_view text);

/// From a full or a short id. Only its form is checked: see `IsKnownEquipment`.
std::optional<EquipItemInfo> GetEquipInfoFromFullId(std::string_view fullEquipId);
std::string GetFullEquipId(const EquipItemInfo& info);
/// Whether the tables have rows for its id, its rarity and its level.
bool IsKnownEquipment(const EquipItemInfo& info);
bool IsMaxEquipRarity(EquipmentRarity rarity);
/// The gun that the second part of a catalogue id names, or `None`.
WeaponId GetGunIdFromEquipId(std::string_view equipId);

/// Whole numbers; 0 when a row is missing.
double GetAtkOfEquipment(const std::string& id, EquipmentRarity rarity, int level);
double GetHPOfEquipment(const std::string& id, EquipmentRarity rarity, int level);

/// A catalogue id of that type, or of any for `None`. Empty when the catalogue has none.
std::string RandomEquipmentItem(EquipmentType type);
EquipmentRarity GetRandomEquipRarity(const ConfigEquipmentRarityRateRecord& record);
/// `Common` unless there are items and a weight for each.
EquipmentRarity GetRandomEquipRarity(const std::vector<EquipmentRarity>& items,
                                     const std::vector<float>& rates);
/// Draws a level-1 item for a random id.
std::optional<EquipItemInfo> OpenEquipRan(std::string_view id);

/// Empty for a building whose card cannot be upgraded.
std::vector<BuildingStatInfo> GetBuildingLevelUpInfo(VelBuildingId buildingId, int level, int star);
/// What an upgrade of the card spends.
VelBuildingMaterialId GetMaterialTypeByBuilding(VelBuildingId building);

/// Half to even at that many decimals, without trailing zeros.
std::string RoundDoubleToString(double value, int digitRound);
std::string GetStatTypeName(BuildingStatType stat);

}  // namespace VelUtils
