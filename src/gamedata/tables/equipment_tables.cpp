/*
 * Adds up the perk texts of an equipment row into one bonus, and indexes the equipment tables. A
 * text such as "AtkRate:0.1;HpRate:0.2" is split into pairs, and each pair is added to a bonus
 * that the caller owns, so several texts can build up in the same value.
 */
#include "gamedata/tables/equipment_tables.h"

#include "foundation/utils/text_utils.h"
#include "foundation/utils/utf8.h"

namespace {

/// By its exact name or its number.
std::optional<EquipPerkType> ReadPerkType(std::string_view text) {
    // A number is tried first and cast as it is; one that matches no case in `AddPerk` adds
    // nothing.
    if (const std::optional<int> number = ParseNumber<int>(text)) return static_cast<EquipPerkType>(*number);
    return EnumFromName<EquipPerkType>(Utf8::Trim(text));
}

// Amounts are added, so a perk that appears twice counts twice.
void AddPerk(EquipPerkType type, float amount, EquipmentBonusData& bonus) {
    switch (type) {
        case EquipPerkType::AtkRate: bonus.AtkAddFactor += amount; break;
        case EquipPerkType::CritRate: bonus.CritRateAddValue += amount; break;
        case EquipPerkType::CritDmg: bonus.CritDamageAddValue += amount; break;
        case EquipPerkType::AtkSpd: bonus.AtkSpeedAddFactor += amount; break;
        case EquipPerkType::HpRate: bonus.HpAddFactor += amount; break;
        default: break;
    }
}

}  // namespace

void ConfigEquipmentRecord::ParsePerkString(std::string_view perks, EquipmentBonusData& bonus) {
    for (const std::string_view perk : SplitText(perks, ';')) {
        const std::vector<std::string_view> parts = SplitText(perk, ':');
        // A malformed entry is skipped alone, and the entries after it still count.
        if (parts.size() != 2) continue;
        const std::optional<EquipPerkType> type = ReadPerkType(parts[0]);
        const std::optional<float> amount = ParseNumber<float>(parts[1]);
        if (type && amount) AddPerk(*type, *amount, bonus);
    }
}

EquipmentBonusData ConfigEquipmentRecord::GetPerkBonusByRarity(EquipmentRarity rarity) const {
    // Starts from the row's base HP and attack, then adds the perks of this one rarity, not of
    // those below it.
    EquipmentBonusData bonus{.HpAddValue = BaseHP, .AtkAddValue = BaseAtk};
    ParsePerkString(PerksOf(rarity), bonus);
    return bonus;
}

void ConfigEquipmentRecord::GetFullPerkBonus(EquipmentRarity rarity, EquipmentBonusData& bonus) const {
    // A rarity above `Mythical` adds nothing, rather than the perks of all the lower ones.
    if (rarity > EquipmentRarity::Mythical) return;
    for (const EquipmentRarity reached : EnumValues<EquipmentRarity>()) {
        // Relies on the enumerators rising with rarity: each one up to the given rarity adds its
        // own text. Base stats are left out here.
        if (reached <= rarity) ParsePerkString(PerksOf(reached), bonus);
    }
}

std::string_view ConfigEquipmentRecord::PerksOf(EquipmentRarity rarity) const {
    switch (rarity) {
        case EquipmentRarity::Rare: return RarePerk;
        case EquipmentRarity::Epic: return EpicPerk;
        case EquipmentRarity::Legendary: return LegendaryPerk;
        case EquipmentRarity::Mythical: return MythicalPerk;
        // Rarities without a perk column have no perks to add.
        default: return {};
    }
}

void ConfigEquipment::RebuildIndex() {
    IdTable::RebuildIndex();
    RebuildIndexByField<EquipmentType>("Type", true);
}

void ConfigEquipmentLevel::RebuildIndex() {
    LevelTable::RebuildIndex();
    // The last row must hold the highest level.
    MaxLevel = HasData() ? Records().back().Level : 0;
}

void ConfigEquipmentRarity::RebuildIndex() {
    RebuildIndexByField<EquipmentRarity>("Rarity");
}
