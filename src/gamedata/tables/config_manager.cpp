/*
 * Loads each table from the text asset named after its class and keeps it in a static slot of its
 * own type, so the getters need no instance afterwards. `Init` does this once for the whole set.
 * The lookups by building, gun and skill then choose a table by id and go through the same
 * getters, which throw while a slot is unset.
 */
#include "gamedata/tables/config_manager.h"

void ConfigManager::Describe(Fields<ConfigManager>& fields) {
    fields.Required("LstAssets", &ConfigManager::_lstAssets);
}

// Loads the listed tables one after another, in the order of the template arguments.
template <class... Table>
void ConfigManager::Load() {
    // A table without its text stays unset, so that reading it throws.
    const auto load = []<class One>(std::unique_ptr<const One>& slot) {
        // Fetched before the slot is touched, so a missing asset throws and leaves the slot as it
        // was.
        const std::string& text = TextOf(typeid(One));
        auto table = std::make_unique<One>();
        One& loading = *table;
        // The slot is filled before the text is parsed. It holds a pointer to const, so `loading`
        // keeps the writable access that parsing needs; moving the pointer does not move the
        // table.
        slot = std::move(table);
        loading.LoadFromString(text);
    };
    (load(_table<Table>), ...);
}

void ConfigManager::Init() {
    // The flag is set before the first table loads, so a later call returns at once even if this
    // one throws.
    if (std::exchange(_isInit, true)) return;
    Load<ConfigEnemy, ConfigItemType, ConfigNameDescription, ConfigMilestoneReward>();
    Load<ConfigBuildingCostLevel, ConfigBuildingUnlock, ConfigBuildingCostBattle>();
    Load<ConfigArcher, ConfigCannoneer, ConfigFireWitch, ConfigFrostMage, ConfigIceBramble, ConfigCCMage,
         ConfigWall>();
    Load<ConfigEquipment, ConfigEquipmentLevel, ConfigEquipmentRarity, ConfigEquipmentRarityRate>();
    Load<ConfigGun, ConfigGunLevel, ConfigPistol, ConfigShotgun, ConfigBow, ConfigBazooka,
         ConfigFlamethrower>();
    Load<ConfigPistolSkill, ConfigShotgunSkill, ConfigBowSkill, ConfigBazookaSkill,
         ConfigFlamethrowerSkill>();
    Load<ConfigStage, ConfigBattle, ConfigAbility, ConfigHeroLevel>();
}

// The result points into the instance's own list and must not outlive it.
const TextAsset* ConfigManager::GetAsset(std::string_view name) const {
    const auto asset = std::ranges::find(_lstAssets, name, &TextAsset::name);
    return asset == _lstAssets.end() ? nullptr : &*asset;
}

// The pointer is good until that table's setter replaces it. All three walls share one table.
const IBuildingStatTable* ConfigManager::StatsOf(VelBuildingId building) {
    switch (building) {
        case VelBuildingId::Archer: return &Archer();
        case VelBuildingId::Cannoneer: return &Cannoneer();
        case VelBuildingId::FireWitch: return &FireWitch();
        case VelBuildingId::FrostMage: return &FrostMage();
        case VelBuildingId::IceBramble: return &IceBramble();
        case VelBuildingId::CCMage: return &CCMage();
        case VelBuildingId::Wall_1:
        case VelBuildingId::Wall_2:
        case VelBuildingId::Wall_3: return &Wall();
        default: return nullptr;
    }
}

// Null means a gun without a table or a level without a row; a table that is not loaded throws
// instead.
const WeaponRecord* ConfigManager::GunRow(WeaponId gun, int level) {
    switch (gun) {
        case WeaponId::Pistol: return Pistol().GetByLevel(level);
        case WeaponId::Shotgun: return Shotgun().GetByLevel(level);
        case WeaponId::Bow: return Bow().GetByLevel(level);
        case WeaponId::Bazooka: return Bazooka().GetByLevel(level);
        case WeaponId::Flamethrower: return Flamethrower().GetByLevel(level);
        default: return nullptr;
    }
}

// Treats null and unloaded tables as `GunRow` does.
const SkillRecord* ConfigManager::SkillRow(WeaponSkillId skill, int level) {
    switch (skill) {
        case WeaponSkillId::PistolSkill: return PistolSkill().GetByLevel(level);
        case WeaponSkillId::ShotgunSkill: return ShotgunSkill().GetByLevel(level);
        case WeaponSkillId::BowSkill: return BowSkill().GetByLevel(level);
        case WeaponSkillId::BazookaSkill: return BazookaSkill().GetByLevel(level);
        case WeaponSkillId::FlamethrowerSkill: return FlamethrowerSkill().GetByLevel(level);
        default: return nullptr;
    }
}

void ConfigManager::ThrowNotLoaded(const std::type_info& table) {
    throw std::logic_error(ShortTypeName(table) + " is read before it is loaded");
}

const std::string& ConfigManager::TextOf(const std::type_info& table) {
    const std::string name = ShortTypeName(table);
    // Without an instance the asset counts as missing, so both cases end in the same `DataError`.
    const TextAsset* asset = IsInstanceValid() ? Instance()->GetAsset(name) : nullptr;
    if (!asset) throw DataError("the table " + name + " is missing");
    return asset->text;
}
