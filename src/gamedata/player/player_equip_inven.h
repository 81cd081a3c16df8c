// The equipment that the player owns.
#pragma once

#include "foundation/save/player_base.h"
#include "gamedata/rules/items.h"

struct EquipInvenModel : LocalBaseModel {
    static void Describe(Fields<EquipInvenModel>& fields);

    std::vector<std::shared_ptr<EquipItemInfo>> Items;
};

/// An item whose id, rarity or level has no row in the tables stays in the save, for a version
/// that knows it, but nothing here lists, finds or changes it.
class PlayerEquipInven : public PlayerBase<EquipInvenModel> {
public:
    PlayerEquipInven() : PlayerBase(EnumName(ModelKey::EquipInven)) {}

    Task<> Load() override;

    /// Those owned now, oldest first.
    std::vector<EquipItemPtr> Items() const;
    std::vector<EquipItemPtr> GetLstItemsByType(EquipmentType type) const;
    /// Null for a miss.
    EquipItemPtr GetItem(std::string_view uid) const { return Find(uid); }

    /// The item gets a new uid.
    EquipItemPtr AddItem(std::string id, EquipmentRarity rarity, int level, bool isSave);
    bool RemoveItem(const std::string& uid) { return RemoveLstItem({uid}); }
    /// All of them, or none when one is not owned.
    bool RemoveLstItem(const std::vector<std::string>& uids);

    /// Whether there is a next level and the player has the material for it.
    bool CanEnhance(std::string_view uid) const;
    /// One level up. The caller has taken the material.
    void Enhance(std::string_view uid);
    /// Raises an item by one rarity and uses up two others of the same id and rarity. With any other
    /// foods it changes nothing.
    void Merge(std::string_view uid, const std::vector<std::string>& lstFoods);

    bool HasEquipmentCanUpgrade() const;
    void UpdateNotiEquipment() const;

    /// Adds any item, Rare or better, without saving.
    void RandomAItem();
    void Cheat(int count);

private:
    std::shared_ptr<EquipItemInfo> Find(std::string_view uid) const;
    void Commit();
};
