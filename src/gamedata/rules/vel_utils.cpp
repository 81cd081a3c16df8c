/*
 * Reads the game's text formats for rewards and equipment, and combines table rows into stats and
 * random picks. Text that cannot be read gives an empty optional, and ids or levels without a row
 * give 0, so callers get no exception for such data. Equipment ids have two parts joined by an
 * underscore, and the longer forms add rarity, level and uid behind them. An item drawn here has
 * no uid until the inventory adds it.
 */
#include "gamedata/rules/vel_utils.h"

#include <cmath>

#include "foundation/utils/text_utils.h"
#include "gamedata/rules/pim_utils.h"
#include "gamedata/tables/config_manager.h"

namespace VelUtils {

namespace {

/// "5" or "5_8".
std::optional<double> DrawQuantity(std::string_view text) {
    const std::vector<std::string> parts = BexUtils::ParseStringToList(text, '_');
    const std::optional<float> first = parts.empty() ? std::nullopt : ParseNumber<float>(parts[0]);
    // A single number is returned unrounded, so "2.5" stays 2.5, and an unreadable one comes back
    // as no value.
    if (!first || parts.size() == 1) return first;
    const std::optional<float> last = ParseNumber<float>(parts[1]);
    if (!last) return std::nullopt;
    // The draw is rounded to a whole number, so "5_8" with a draw of 6.4 gives 6. Anything after a
    // second underscore is ignored.
    return RoundHalfToEven(GlobalRandom().Range(*first, *last));
}

// Looks up the three rows that describe an item together. Each pointer may be null, so Exist must
// be asked before one is followed.
struct EquipmentRows {
    EquipmentRows(const std::string& id, EquipmentRarity itemRarity, int itemLevel)
        : item(ConfigManager::Equipment().GetById(id)),
          rarity(ConfigManager::EquipmentRarity().GetByRarity(itemRarity)),
          level(ConfigManager::EquipmentLevel().GetByLevel(itemLevel)) {}

    bool Exist() const { return item && rarity && level; }

    const ConfigEquipmentRecord* item;
    const ConfigEquipmentRarityRecord* rarity;
    const ConfigEquipmentLevelRecord* level;
};

double Scaled(double base, float rarityBonus, float levelBonus) {
    // The two bonuses are added to each other, not multiplied: a base of 100 with 0.5 and 0.2
    // gives 170, not 180.
    return RoundHalfToEven(base * (1 + rarityBonus + levelBonus));
}

}  // namespace

std::vector<VelItemInfo> ParseStringToListItemInfo(std::string_view text) {
    std::vector<VelItemInfo> entries;
    for (const std::string& piece : BexUtils::ParseStringToList(text, ';')) {
        // A piece that cannot be read is left out and the others are kept, so the list may be
        // shorter than the text.
        if (std::optional<VelItemInfo> entry = ParseStringToItemInfo(piece))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

// Reads "id:quantity", where the id must have a type in the table. A ranged quantity is drawn anew
// on each call, so parse once and keep the result if the amount shown must be the amount given.
std::optional<VelItemInfo> ParseStringToItemInfo(std::string_view text) {
    const std::vector<std::string> parts = BexUtils::ParseStringToList(text, ':');
    if (parts.size() < 2) return std::nullopt;
    const ItemType type = ConfigManager::ItemType().GetItemType(parts[0]);
    if (type == ItemType::None) return std::nullopt;
    const std::optional<double> quantity = DrawQuantity(parts[1]);
    if (!quantity) return std::nullopt;
    return VelItemInfo{parts[0], type, *quantity};
}

// For example "A_B_2_7_x" gives id "A_B", rarity 2, level 7 and uid "x". Without a level part it
// is 1, but an unreadable one becomes 0. The rarity number is not checked against the table;
// IsKnownEquipment does that.
std::optional<EquipItemInfo> GetEquipInfoFromFullId(std::string_view fullEquipId) {
    const std::vector<std::string_view> parts = SplitText(fullEquipId, '_');
    const std::optional<int> rarity = parts.size() > 2 ? ParseNumber<int>(parts[2]) : std::nullopt;
    if (!rarity) return std::nullopt;
    return EquipItemInfo{.Uid = std::string(parts.size() > 4 ? parts[4] : ""),
                         .Id = fmt::format("{}_{}", parts[0], parts[1]),
                         .Level = parts.size() > 3 ? ParseNumber<int>(parts[3]).value_or(0) : 1,
                         .Rarity = static_cast<EquipmentRarity>(*rarity)};
}

// GetEquipInfoFromFullId can read this back only if the id holds exactly one underscore and the
// uid none, since it goes by the position of the parts.
std::string GetFullEquipId(const EquipItemInfo& info) {
    return fmt::format("{}_{}_{}_{}", info.Id, static_cast<int>(info.Rarity), info.Level, info.Uid);
}

bool IsKnownEquipment(const EquipItemInfo& info) {
    return EquipmentRows(info.Id, info.Rarity, info.Level).Exist();
}

bool IsMaxEquipRarity(EquipmentRarity rarity) {
    return rarity == EquipmentRarity::Mythical;
}

WeaponId GetGunIdFromEquipId(std::string_view equipId) {
    const std::vector<std::string_view> parts = SplitText(equipId, '_');
    // The second part of the id must be the name of a weapon. A full id with its rarity and level
    // has more parts and so gives None.
    return parts.size() == 2 ? EnumFromName<WeaponId>(parts[1], true).value_or(WeaponId::None)
                             : WeaponId::None;
}

double GetAtkOfEquipment(const std::string& id, EquipmentRarity rarity, int level) {
    const EquipmentRows rows(id, rarity, level);
    return rows.Exist() ? Scaled(rows.item->BaseAtk, rows.rarity->AtkBonus, rows.level->AtkBonus) : 0;
}

double GetHPOfEquipment(const std::string& id, EquipmentRarity rarity, int level) {
    const EquipmentRows rows(id, rarity, level);
    return rows.Exist() ? Scaled(rows.item->BaseHP, rows.rarity->HPBonus, rows.level->HPBonus) : 0;
}

std::string RandomEquipmentItem(EquipmentType type) {
    std::vector<const ConfigEquipmentRecord*> pool;
    for (const ConfigEquipmentRecord& row : ConfigManager::Equipment().Records()) {
        // None acts as a wildcard here and lets every row into the pool.
        if (type == EquipmentType::None || row.Type == type) pool.push_back(&row);
    }
    // An empty pool gives an empty id, which the caller has to check for, as OpenEquipRan does.
    return pool.empty() ? "" : pool[BexUtils::RandomInt(static_cast<int>(pool.size()))]->Id;
}

EquipmentRarity GetRandomEquipRarity(const ConfigEquipmentRarityRateRecord& record) {
    // The rates must stand in the same order as the enumeration's values, because the two lists
    // are matched by position. A rarity added without a rate makes the lengths differ, and every
    // draw then gives Common.
    return GetRandomEquipRarity(EnumValues<EquipmentRarity>(), {record.Common, record.Rare, record.Epic,
                                                                record.Legendary, record.Mysthical});
}

EquipmentRarity GetRandomEquipRarity(const std::vector<EquipmentRarity>& items,
                                     const std::vector<float>& rates) {
    // This also keeps an empty list from reaching DrawWeighted, which would throw.
    if (items.empty() || items.size() != rates.size()) return EquipmentRarity::Common;
    return items[PimUtils::DrawWeighted(rates)];
}

// The second part of the id names the equipment type and the third is the key of the rate row; the
// first is not looked at. The type picks the item and the row picks its rarity, while the level
// stays at its default of 1.
std::optional<EquipItemInfo> OpenEquipRan(std::string_view id) {
    const std::vector<std::string_view> parts = SplitText(id, '_');
    const std::optional<EquipmentType> type =
        parts.size() > 2 ? EnumFromName<EquipmentType>(parts[1]) : std::nullopt;
    if (!type) return std::nullopt;
    const std::string item = RandomEquipmentItem(*type);
    const auto* rates = ConfigManager::EquipmentRarityRate().GetById(std::string(parts[2]));
    if (!rates || item.empty()) return std::nullopt;
    return EquipItemInfo{.Id = item, .Rarity = GetRandomEquipRarity(*rates)};
}

std::vector<BuildingStatInfo> GetBuildingLevelUpInfo(VelBuildingId buildingId, int level, int star) {
    const IBuildingStatTable* table = ConfigManager::StatsOf(buildingId);
    // The frost mage gets an empty list even when it has a stat table.
    if (!table || buildingId == VelBuildingId::FrostMage) return {};
    return table->GetStatsInfoLevelUp(level, star);
}

VelBuildingMaterialId GetMaterialTypeByBuilding(VelBuildingId building) {
    // The link is made by name alone, so a new building needs a material called "Mat_" plus its
    // own name, or it gets None.
    return EnumFromName<VelBuildingMaterialId>("Mat_" + EnumName(building))
        .value_or(VelBuildingMaterialId::None);
}

std::string RoundDoubleToString(double value, int digitRound) {
    const double scale = std::pow(10.0, digitRound);
    // With two digits, 3.14159 becomes 314.159, then 314, then 3.14. An exact half goes to the
    // even neighbour, so 0.125 becomes 0.12.
    return NumberText(RoundHalfToEven(value * scale) / scale);
}

std::string GetStatTypeName(BuildingStatType stat) {
    switch (stat) {
        case BuildingStatType::AttackSpeed: return "Attack Speed";
        case BuildingStatType::AttackRange: return "Attack Range";
        case BuildingStatType::ProjectileNumber: return "Projectile Number";
        case BuildingStatType::ProjectileSpeed: return "Projectile Speed";
        case BuildingStatType::CritRate: return "Crit Rate";
        case BuildingStatType::CritDamage: return "Crit Damage";
        case BuildingStatType::ExplosionRange: return "Explosion Range";
        case BuildingStatType::ExplosionDamage: return "Explosion Damage";
        case BuildingStatType::BurnDMG: return "Burning Damage";
        case BuildingStatType::BurnDuration: return "Burning Duration";
        // Any other stat is shown under its enumeration name, so one whose name runs words
        // together needs a case above.
        default: return EnumName(stat);
    }
}

}  // namespace VelUtils
