// The player's tower cards: their levels, the materials that raise them, and the deck.
#pragma once

#include "foundation/save/player_base.h"
#include "gamedata/define/enums.h"

struct BuildingCardModel : LocalBaseModel {
    static void Describe(Fields<BuildingCardModel>& fields);

    OrderedMap<VelBuildingId, int> DctBuildingLevel;  // a card without an entry is locked
    OrderedMap<VelBuildingMaterialId, int> DctBuildingMaterialInventory;
    std::vector<VelBuildingId> LstBuildingEquipped;
};

struct BuildingCardItem {
    VelBuildingId BuildingId{};
    int Level = 1;

    bool operator==(const BuildingCardItem&) const = default;
};

struct BuildingCards {
    /// Shuffles `LstItems` and gives the first `count`, or all.
    std::vector<BuildingCardItem> GetRandomItems(int count);

    std::vector<BuildingCardItem> LstItems;
};

/// A card in the battle hand.
struct BuildingInfoModel {
    VelBuildingId BuildingId{};
    int Level = 1;
    int Star = 1;
    int Quantity = 0;
};

/// Every change is saved at once.
class PlayerBuildingData : public PlayerBase<BuildingCardModel> {
public:
    PlayerBuildingData() : PlayerBase(EnumName(ModelKey::BuildingData)) {}

    /// Also brings what was stored within the tables' bounds, and hands out the starting deck.
    Task<> Load() override;

    /// 0 while the card is locked.
    int GetBuildingLevel(VelBuildingId id) const;
    /// A level never goes down.
    void SetBuildingLevel(VelBuildingId id, int level);
    /// Gives level 1 to, and equips, each locked card that unlocks at or before `stage`.
    void UnlockBuilding(int stage);
    /// In the order they were unlocked.
    BuildingCards GetBuildingCards() const;

    // The deck holds no card twice and no locked one. Its size is the deck screen's business.
    std::vector<VelBuildingId> GetEquippedBuildings() const { return Model().LstBuildingEquipped; }
    int GetEquippedBuildingCount() const { return static_cast<int>(Model().LstBuildingEquipped.size()); }
    bool IsBuildingEquipped(VelBuildingId id) const;
    bool EquipBuilding(VelBuildingId id);
    bool UnequipBuilding(VelBuildingId id);
    void ChangeBuildingAtIndex(VelBuildingId id, int index);
    void ClearEquippedBuildings();

    int GetMatCount(VelBuildingMaterialId material) const;
    /// Takes any amount, and is always true.
    bool AddMat(VelBuildingMaterialId material, int amount);
    bool SubtractMat(VelBuildingMaterialId material, int amount);

    /// Whether there is a next level and the player can pay for it.
    bool CanUpgradeBuilding(VelBuildingId id) const;
    /// Pays this level's price, or shows a toast on what is lacking. That there is a next level is
    /// the caller's to check.
    bool UpgradeBuildingCard(VelBuildingId id);
    bool HasBuildingCanUpgrade() const;
    void UpdateNotiBuilding() const;

    /// With the material and its new count.
    Event<VelBuildingMaterialId, int> OnEnhanceMaterialChange;

private:
    bool CanJoinDeck(VelBuildingId id) const { return GetBuildingLevel(id) != 0 && !IsBuildingEquipped(id); }
    void ChangeMat(VelBuildingMaterialId material, double difference);
};
