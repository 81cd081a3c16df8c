// The hero's loadout: which owned item is worn in each slot.
#pragma once

#include "foundation/save/player_base.h"
#include "gamedata/rules/items.h"
#include "gamedata/tables/equipment_tables.h"

struct EquipmentSlot {
    static void Describe(Fields<EquipmentSlot>& fields);

    EquipmentType Type{};
    std::string EquipUid;  // empty, or naming no item, when nothing is worn

    bool operator==(const EquipmentSlot&) const = default;
};

struct EquipmentModel : LocalBaseModel {
    static void Describe(Fields<EquipmentModel>& fields);

    std::vector<EquipmentSlot> Slots;
};

class PlayerEquipment : public PlayerBase<EquipmentModel> {
public:
    PlayerEquipment() : PlayerBase(EnumName(ModelKey::Equipment)) {}

    /// Leaves the four slots in their order, none naming a lost item, and a weapon worn: the oldest
    /// owned, or else a new one. The weapon can be taken off or merged away at any time, so this must
    /// run again before a battle reads it. It does not save the loadout.
    void AutoFixData();

    const std::vector<EquipmentSlot>& Slots() const { return Model().Slots; }
    const EquipmentSlot& GetSlotByIndex(int index) const { return Slots().at(index); }
    bool IsEquipped(std::string_view uid) const;

    /// Into an empty slot of that type, or in place of the weakest item. The uid is not checked.
    void Equip(EquipmentType type, std::string equipUid);
    void Remove(std::string_view itemUid);

    /// `None` and 0 while no weapon is worn.
    WeaponId GetWeaponEquipped() const;
    int GetWeaponLevel() const;
    /// Of everything worn.
    EquipmentBonusData GetFullBonus() const;

private:
    EquipItemPtr WornWeapon() const;
};
