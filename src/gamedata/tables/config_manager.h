// Loads the game's tables once and hands them out for the rest of the process.
#pragma once

#include <memory>

#include "foundation/singleton/singleton.h"
#include "foundation/table/text_asset.h"
#include "gamedata/tables/battle_tables.h"
#include "gamedata/tables/economy_tables.h"
#include "gamedata/tables/equipment_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/tower_tables.h"
#include "gamedata/tables/weapon_tables.h"

/// A table's setter.
#define CONFIG_TABLE_SETTER(Property, Table)                        \
    static void Set##Property(std::unique_ptr<const Table> table) { \
        _table<Table> = std::move(table);                           \
    }

/// A table's property: a getter that throws while it is unset, and a setter.
#define CONFIG_TABLE(Property, Table) \
    static const Table& Property() {  \
        return Loaded<Table>();       \
    }                                 \
    CONFIG_TABLE_SETTER(Property, Table)

/// Only the first `Init` needs an instance, which holds the texts.
class ConfigManager : public ManualSingletonMono<ConfigManager> {
public:
    static void Describe(Fields<ConfigManager>& fields);

    /// Loads each table from the asset of its class's name; a later call does nothing. Throws a
    /// `DataError` that names a table without an asset.
    static void Init();

    const std::vector<TextAsset>& LstAssets() const { return _lstAssets; }
    /// The first of exactly that name, or null.
    const TextAsset* GetAsset(std::string_view name) const;

    // Asking for a table that is not loaded throws. `Init` sets them; a setter replaces a table, and what was
    // read from the old one goes with it.
    CONFIG_TABLE(Enemy, ConfigEnemy)
    CONFIG_TABLE(ItemType, ConfigItemType)
    CONFIG_TABLE(NameDescription, ConfigNameDescription)
    CONFIG_TABLE(MilestoneReward, ConfigMilestoneReward)
    CONFIG_TABLE(BuildingLevel, ConfigBuildingCostLevel)
    CONFIG_TABLE(BuildingUnlock, ConfigBuildingUnlock)
    CONFIG_TABLE(BuildingCostBattle, ConfigBuildingCostBattle)
    CONFIG_TABLE(Archer, ConfigArcher)
    CONFIG_TABLE(Cannoneer, ConfigCannoneer)
    CONFIG_TABLE(FireWitch, ConfigFireWitch)
    CONFIG_TABLE(FrostMage, ConfigFrostMage)
    CONFIG_TABLE(IceBramble, ConfigIceBramble)
    CONFIG_TABLE(CCMage, ConfigCCMage)
    CONFIG_TABLE(Wall, ConfigWall)
    CONFIG_TABLE(Equipment, ConfigEquipment)
    CONFIG_TABLE(EquipmentLevel, ConfigEquipmentLevel)
    CONFIG_TABLE(EquipmentRarity, ConfigEquipmentRarity)
    CONFIG_TABLE(EquipmentRarityRate, ConfigEquipmentRarityRate)
    CONFIG_TABLE(Gun, ConfigGun)
    CONFIG_TABLE(GunLevel, ConfigGunLevel)
    CONFIG_TABLE(Pistol, ConfigPistol)
    CONFIG_TABLE(Shotgun, ConfigShotgun)
    CONFIG_TABLE(Bow, ConfigBow)
    CONFIG_TABLE(Bazooka, ConfigBazooka)
    CONFIG_TABLE(Flamethrower, ConfigFlamethrower)
    CONFIG_TABLE(PistolSkill, ConfigPistolSkill)
    CONFIG_TABLE(ShotgunSkill, ConfigShotgunSkill)
    CONFIG_TABLE(BowSkill, ConfigBowSkill)
    CONFIG_TABLE(BazookaSkill, ConfigBazookaSkill)
    CONFIG_TABLE(FlamethrowerSkill, ConfigFlamethrowerSkill)
    CONFIG_TABLE(Stage, ConfigStage)
    CONFIG_TABLE(Battle, ConfigBattle)
    CONFIG_TABLE(Ability, ConfigAbility)
    CONFIG_TABLE(HeroLevel, ConfigHeroLevel)
    /// Never loaded, so null.
    static const ConfigBuildingStarCost* BuildingStarCost() { return _table<ConfigBuildingStarCost>.get(); }
    CONFIG_TABLE_SETTER(BuildingStarCost, ConfigBuildingStarCost)

    // The same tables by what they describe; null where there is no table or no row.
    static const IBuildingStatTable* StatsOf(VelBuildingId building);
    static const WeaponRecord* GunRow(WeaponId gun, int level);
    static const SkillRecord* SkillRow(WeaponSkillId skill, int level);

private:
    template <class Table>
    static const Table& Loaded() {
        if (!_table<Table>) ThrowNotLoaded(typeid(Table));
        return *_table<Table>;
    }

    [[noreturn]] static void ThrowNotLoaded(const std::type_info& table);
    static const std::string& TextOf(const std::type_info& table);
    template <class... Table>
    static void Load();

    template <class Table>
    static inline std::unique_ptr<const Table> _table;
    static inline bool _isInit = false;

    std::vector<TextAsset> _lstAssets;
};

#undef CONFIG_TABLE
#undef CONFIG_TABLE_SETTER
