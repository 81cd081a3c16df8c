// The catalogue of the hero's equipment, and what levels and rarities add to it. Rates and bonuses
// are fractions: 0.1 is ten per cent.
#pragma once

#include "gamedata/tables/keyed_tables.h"

struct EquipmentBonusData {
    double HpAddValue = 0;
    double AtkAddValue = 0;
    float AtkAddFactor = 0;
    float HpAddFactor = 0;
    float CritRateAddValue = 0;
    float CritDamageAddValue = 0;
    float AtkSpeedAddFactor = 0;

    bool operator==(const EquipmentBonusData&) const = default;
};

struct ConfigEquipmentRecord {
    std::string Id;  // two parts: "equip_pistol"
    EquipmentType Type{};
    std::string Name;
    std::string Description;
    double BaseAtk = 0;
    double BaseHP = 0;
    std::string RarePerk;
    std::string EpicPerk;
    std::string LegendaryPerk;
    std::string MythicalPerk;
    TABLE_COLUMNS(Id, Type, Name, Description, BaseAtk, BaseHP, RarePerk, EpicPerk, LegendaryPerk,
                  MythicalPerk);

    /// Adds perks such as "AtkRate:0.1;CritRate:0.05" to `bonus`, skipping those that do not read.
    static void ParsePerkString(std::string_view perks, EquipmentBonusData& bonus);

    /// The base values and the perks of exactly that rarity.
    EquipmentBonusData GetPerkBonusByRarity(EquipmentRarity rarity) const;
    /// Adds the perks of every rarity up to that one, and no base values.
    void GetFullPerkBonus(EquipmentRarity rarity, EquipmentBonusData& bonus) const;

private:
    std::string_view PerksOf(EquipmentRarity rarity) const;
};

class ConfigEquipment : public IdTable<ConfigEquipmentRecord> {
public:
    std::span<const ConfigEquipmentRecord*> GetLstByType(EquipmentType type) const {
        return GetRecordsByIndex("Type", type);
    }

private:
    void RebuildIndex() override;
};

struct ConfigEquipmentLevelRecord {
    int Level = 0;
    int Cost = 0;  // enhance material, to come up to this level
    float AtkBonus = 0;
    float HPBonus = 0;
    TABLE_COLUMNS(Level, Cost, AtkBonus, HPBonus);
};

class ConfigEquipmentLevel : public LevelTable<ConfigEquipmentLevelRecord> {
public:
    /// That of the last row.
    static inline int MaxLevel = 0;

private:
    void RebuildIndex() override;
};

struct ConfigEquipmentRarityRecord {
    EquipmentRarity Rarity{};
    float AtkBonus = 0;
    float HPBonus = 0;
    TABLE_COLUMNS(Rarity, AtkBonus, HPBonus);
};

class ConfigEquipmentRarity : public ConfigDataTable<ConfigEquipmentRarityRecord> {
public:
    const ConfigEquipmentRarityRecord* GetByRarity(EquipmentRarity rarity) const {
        return GetRecordByIndex("Rarity", rarity);
    }

private:
    void RebuildIndex() override;
};

/// The weight of each rarity in one kind of random box.
struct ConfigEquipmentRarityRateRecord {
    std::string Id;
    float Common = 0;
    float Rare = 0;
    float Epic = 0;
    float Legendary = 0;
    float Mysthical = 0;
    TABLE_COLUMNS(Id, Common, Rare, Epic, Legendary, Mysthical);
};

class ConfigEquipmentRarityRate : public IdTable<ConfigEquipmentRarityRateRecord> {};
