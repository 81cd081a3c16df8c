/*
 * Keeps the loadout as slots that name items by uid and looks each one up in the inventory when it
 * is read, so a later level or rarity shows at once. A uid that no longer finds an item simply
 * counts as an empty slot. AutoFixData gives the slots their types and fills the weapon slot;
 * before it has run there may be no slots at all, and Equip then has nowhere to put an item.
 */
#include "gamedata/player/player_equipment.h"

#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/config_manager.h"

namespace {

PlayerEquipInven& Inventory() {
    return PlayerDataManager::Instance()->EquipInven();
}

// Takes the oldest owned weapon, or else adds the first of the catalogue at level 1. That addition
// saves the inventory at once, although the loadout that will name it is not saved here.
EquipItemPtr SpareWeapon() {
    const std::vector<EquipItemPtr> owned = Inventory().GetLstItemsByType(EquipmentType::Weapon);
    if (!owned.empty()) return owned.front();
    const auto catalogue = ConfigManager::Equipment().GetLstByType(EquipmentType::Weapon);
    if (catalogue.empty()) throw DataError("ConfigEquipment has no weapon");
    return Inventory().AddItem(catalogue.front()->Id, EquipmentRarity::Common, 1, true);
}

/// Any item adds its bonus from any slot, but the hero can only shoot with a weapon.
bool HoldsUsableItem(const EquipmentSlot& slot) {
    const EquipItemPtr item = Inventory().GetItem(slot.EquipUid);
    if (!item) return false;
    return slot.Type != EquipmentType::Weapon ||
           ConfigManager::Equipment().GetById(item->Id)->Type == slot.Type;
}

/// An empty slot is the weakest.
std::pair<int, int> StrengthOf(const EquipmentSlot& slot) {
    // Pairs compare rarity first and level only on a tie, so (2, 1) beats (1, 30). The -1 puts an
    // empty slot below any rarity from 0 up.
    const EquipItemPtr item = Inventory().GetItem(slot.EquipUid);
    return item ? std::pair(static_cast<int>(item->Rarity), item->Level) : std::pair(-1, 0);
}

}  // namespace

void EquipmentSlot::Describe(Fields<EquipmentSlot>& fields) {
    fields.Optional("Type", &EquipmentSlot::Type);
    fields.Optional("EquipUid", &EquipmentSlot::EquipUid);
}

void EquipmentModel::Describe(Fields<EquipmentModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Slots", &EquipmentModel::Slots);
}

void PlayerEquipment::AutoFixData() {
    std::vector<EquipmentSlot>& slots = Edit().Slots;
    slots.resize(Vel::Define::EquipmentSlotTypes.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        EquipmentSlot& slot = slots[i];
        const EquipmentType type = Vel::Define::EquipmentSlotTypes[i];
        // A slot of the wrong type or without a usable item is reset whole, which also empties its
        // uid. The weapon line below depends on that to see that a weapon is needed.
        if (slot.Type != type || !HoldsUsableItem(slot)) slot = {.Type = type};
        if (type == EquipmentType::Weapon && slot.EquipUid.empty()) slot.EquipUid = SpareWeapon()->Uid;
    }
}

bool PlayerEquipment::IsEquipped(std::string_view uid) const {
    // Without the first test an empty uid would match every cleared slot.
    return !uid.empty() && std::ranges::count(Slots(), uid, &EquipmentSlot::EquipUid) > 0;
}

void PlayerEquipment::Equip(EquipmentType type, std::string equipUid) {
    EquipmentSlot* weakest = nullptr;
    for (EquipmentSlot& slot : Edit().Slots) {
        // The strict comparison keeps the first of equally weak slots. With slots at (1, 5) and
        // (-1, 0) the second, empty one is chosen.
        if (slot.Type == type && (!weakest || StrengthOf(slot) < StrengthOf(*weakest))) weakest = &slot;
    }
    if (weakest) weakest->EquipUid = std::move(equipUid);
    Save();
}

void PlayerEquipment::Remove(std::string_view itemUid) {
    if (!IsEquipped(itemUid)) return;
    // The result of find is used unchecked because IsEquipped has just shown that a slot holds
    // this uid.
    std::ranges::find(Edit().Slots, itemUid, &EquipmentSlot::EquipUid)->EquipUid.clear();
    Save();
}

WeaponId PlayerEquipment::GetWeaponEquipped() const {
    const EquipItemPtr weapon = WornWeapon();
    return weapon ? VelUtils::GetGunIdFromEquipId(weapon->Id) : WeaponId::None;
}

int PlayerEquipment::GetWeaponLevel() const {
    const EquipItemPtr weapon = WornWeapon();
    return weapon ? weapon->Level : 0;
}

EquipmentBonusData PlayerEquipment::GetFullBonus() const {
    EquipmentBonusData bonus;
    for (const EquipmentSlot& slot : Slots()) {
        const EquipItemPtr item = Inventory().GetItem(slot.EquipUid);
        if (!item) continue;
        bonus.HpAddValue += VelUtils::GetHPOfEquipment(item->Id, item->Rarity, item->Level);
        bonus.AtkAddValue += VelUtils::GetAtkOfEquipment(item->Id, item->Rarity, item->Level);
        // Perks are gathered into the same running total as health and attack. The row exists,
        // since GetItem returns only items that the tables know.
        ConfigManager::Equipment().GetById(item->Id)->GetFullPerkBonus(item->Rarity, bonus);
    }
    return bonus;
}

EquipItemPtr PlayerEquipment::WornWeapon() const {
    const auto slot = std::ranges::find(Slots(), EquipmentType::Weapon, &EquipmentSlot::Type);
    // No weapon slot and a weapon slot whose uid finds nothing both give null, which the two
    // weapon getters turn into None and 0.
    return slot == Slots().end() ? nullptr : Inventory().GetItem(slot->EquipUid);
}
