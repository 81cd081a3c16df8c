// Loads the game's tables once and hands them out for the rest of the process.
#pragma once

#include "foundation/singleton/singleton.h"
#include "foundation/table/text_asset.h"
#include "gamedata/tables/battle_tables.h"
#include "gamedata/tables/economy_tables.h"
#include "gamedata/tables/equipment_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/tower_tables.h"
#include "gamedata/tables/weapon_tables.h"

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

    // Asking for a table that is not loaded throws.
    static const ConfigEnemy& Enemy() { return Loaded<ConfigEnemy>(); }
    static const ConfigItemType& ItemType() { return Loaded<ConfigItemType>(); }
    static const ConfigNameDescription& NameDescription() { return Loaded<ConfigNameDescription>(); }
    static const ConfigMilestoneReward& MilestoneReward() { return Loaded<ConfigMilestoneReward>(); }
    static const ConfigBuildingCostLevel& BuildingLevel() { return Loaded<ConfigBuildingCostLevel>(); }
    static const ConfigBuildingUnlock& BuildingUnlock() { return Loaded<ConfigBuildingUnlock>(); }
    static const ConfigBuildingCostBattle& BuildingCostBattle() { return Loaded<ConfigBuildingCostBattle>(); }
    static const ConfigArcher& Archer() { return Loaded<ConfigArcher>(); }
    static const ConfigCannoneer& Cannoneer() { return Loaded<ConfigCannoneer>(); }
    static const ConfigFireWitch& FireWitch() { return Loaded<ConfigFireWitch>(); }
    static const ConfigFrostMage& FrostMage() { return Loaded<ConfigFrostMage>(); }
    static const ConfigIceBramble& IceBramble() { return Loaded<ConfigIceBramble>(); }
    static const ConfigCCMage& CCMage() { return Loaded<ConfigCCMage>(); }
    static const ConfigWall& Wall() { return Loaded<ConfigWall>(); }
    static const ConfigEquipment& Equipment() { return Loaded<ConfigEquipment>(); }
    static const ConfigEquipmentLevel& EquipmentLevel() { return Loaded<ConfigEquipmentLevel>(); }
    static const ConfigEquipmentRarity& EquipmentRarity() { return Loaded<ConfigEquipmentRarity>(); }
    static const ConfigEquipmentRarityRate& EquipmentRarityRate() {
        return Loaded<ConfigEquipmentRarityRate>();
    }
    static const ConfigGun& Gun() { return Loaded<ConfigGun>(); }
    static const ConfigGunLevel& GunLevel() { return Loaded<ConfigGunLevel>(); }
    static const ConfigPistol& Pistol() { return Loaded<ConfigPistol>(); }
    static const ConfigShotgun& Shotgun() { return Loaded<ConfigShotgun>(); }
    static const ConfigBow& Bow() { return Loaded<ConfigBow>(); }
    static const ConfigBazooka& Bazooka() { return Loaded<ConfigBazooka>(); }
    static const ConfigFlamethrower& Flamethrower() { return Loaded<ConfigFlamethrower>(); }
    static const ConfigPistolSkill& PistolSkill() { return Loaded<ConfigPistolSkill>(); }
    static const ConfigShotgunSkill& ShotgunSkill() { return Loaded<ConfigShotgunSkill>(); }
    static const ConfigBowSkill& BowSkill() { return Loaded<ConfigBowSkill>(); }
    static const ConfigBazookaSkill& BazookaSkill() { return Loaded<ConfigBazookaSkill>(); }
    static const ConfigFlamethrowerSkill& FlamethrowerSkill() { return Loaded<ConfigFlamethrowerSkill>(); }
    static const ConfigStage& Stage() { return Loaded<ConfigStage>(); }
    static const ConfigBattle& Battle() { return Loaded<ConfigBattle>(); }
    static const ConfigAbility& Ability() { return Loaded<ConfigAbility>(); }
    static const ConfigHeroLevel& HeroLevel() { return Loaded<ConfigHeroLevel>(); }
    /// Never loaded, so null.
    static const ConfigBuildingStarCost* BuildingStarCost() { return _table<ConfigBuildingStarCost>; }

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
    static inline const Table* _table = nullptr;
    static inline bool _isInit = false;

    std::vector<TextAsset> _lstAssets;
};
