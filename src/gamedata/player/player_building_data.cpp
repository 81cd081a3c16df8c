/*
 * Keeps card levels, materials and the deck in one saved model. Loading repairs the stored values
 * against the tables, then grants the cards of stage 0 and sets the upgrade badge. An upgrade
 * checks the level, the price, the gold and the material before it takes anything. Material
 * changes also raise an event, which refreshes the badge. The gold is reached through
 * `PlayerDataManager`, whose parts must exist by the time a card's price is checked, even during
 * `Load`.
 */
#include "gamedata/player/player_building_data.h"

#include "gamedata/player/player_data_manager.h"
#include "gamedata/player/player_notices.h"
#include "gamedata/rules/pim_utils.h"
#include "gamedata/tables/config_manager.h"

namespace {

// The row of a level holds the price of leaving it: row 3 pays for going from 3 to 4. Null where
// the table has no such row.
const ConfigBuildingCostLevelRecord* PriceOf(VelBuildingId id, int level) {
    return ConfigManager::BuildingLevel().GetByIdAndLevel(id, level);
}

bool Refuse(const std::string& message) {
    PlayerNotices::ShowRefusal(message);
    return false;
}

/// 0 where there are no prices.
int TopLevelOf(VelBuildingId id) {
    // Walks up from level 1 to the first missing row, so a gap ends the count: rows 1, 2, 3 and 5
    // give 3.
    int level = 0;
    while (PriceOf(id, level + 1)) ++level;
    return level;
}

/// The level of a card that the tables do not know is kept, but it leaves the deck.
void Repair(BuildingCardModel& model) {
    for (auto& [material, count] : model.DctBuildingMaterialInventory) count = std::max(0, count);
    for (auto& [id, level] : model.DctBuildingLevel) {
        // With a top of 10, a stored 0 becomes 1 and a stored 14 becomes 10. A top of 0 must skip
        // the clamp, whose lower bound would then be above its upper one.
        if (const int top = TopLevelOf(id)) level = std::clamp(level, 1, top);
    }
    std::vector<VelBuildingId>& deck = model.LstBuildingEquipped;
    // Empties the deck and puts back the cards that pass, which keeps their order and the first of
    // any duplicates.
    for (const VelBuildingId id : std::exchange(deck, {})) {
        const bool isPlayable =
            model.DctBuildingLevel.Contains(id) && ConfigManager::BuildingUnlock().GetById(id);
        if (isPlayable && std::ranges::count(deck, id) == 0) deck.push_back(id);
    }
}

}  // namespace

void BuildingCardModel::Describe(Fields<BuildingCardModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("DctBuildingLevel", &BuildingCardModel::DctBuildingLevel);
    fields.Optional("DctBuildingMaterialInventory", &BuildingCardModel::DctBuildingMaterialInventory);
    fields.Optional("LstBuildingEquipped", &BuildingCardModel::LstBuildingEquipped);
}

std::vector<BuildingCardItem> BuildingCards::GetRandomItems(int count) {
    BexUtils::Shuffle(LstItems);
    // The count is clamped before it moves the iterator, so a negative one gives an empty list and
    // 10 out of 4 cards gives 4.
    return {LstItems.begin(), LstItems.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(LstItems))};
}

Task<> PlayerBuildingData::Load() {
    co_await PlayerBase::Load();
    Repair(Edit());
    // On later loads the starting cards already have a level and are passed over, so a deck that
    // the player has changed is not refilled.
    UnlockBuilding(0);
    UpdateNotiBuilding();
    OnEnhanceMaterialChange.Add(this, &PlayerBuildingData::UpdateNotiBuilding);
}

int PlayerBuildingData::GetBuildingLevel(VelBuildingId id) const {
    const int* level = Model().DctBuildingLevel.Find(id);
    return level ? *level : 0;
}

void PlayerBuildingData::SetBuildingLevel(VelBuildingId id, int level) {
    // Only a higher stored level blocks the write; an equal one is written and saved again.
    if (const int* stored = Model().DctBuildingLevel.Find(id); stored && *stored > level) return;
    Edit().DctBuildingLevel[id] = level;
    Save();
}

void PlayerBuildingData::UnlockBuilding(int stage) {
    const auto rows = ConfigManager::BuildingUnlock().GetByStageUnlock(stage);
    if (rows.empty()) return;
    for (const ConfigBuildingUnlockRecord* row : rows) {
        if (GetBuildingLevel(row->Id) != 0) continue;
        // The level has to come first, since `EquipBuilding` refuses a card whose level is still
        // 0.
        SetBuildingLevel(row->Id, 1);
        EquipBuilding(row->Id);
    }
    Save();
}

BuildingCards PlayerBuildingData::GetBuildingCards() const {
    BuildingCards cards;
    for (const auto& [id, level] : Model().DctBuildingLevel) cards.LstItems.push_back({id, level});
    return cards;
}

bool PlayerBuildingData::IsBuildingEquipped(VelBuildingId id) const {
    return std::ranges::count(Model().LstBuildingEquipped, id) > 0;
}

bool PlayerBuildingData::EquipBuilding(VelBuildingId id) {
    if (!CanJoinDeck(id)) return false;
    Edit().LstBuildingEquipped.push_back(id);
    Save();
    return true;
}

bool PlayerBuildingData::UnequipBuilding(VelBuildingId id) {
    if (std::erase(Edit().LstBuildingEquipped, id) == 0) return false;
    Save();
    return true;
}

void PlayerBuildingData::ChangeBuildingAtIndex(VelBuildingId id, int index) {
    // `CanJoinDeck` also refuses a card that is in the deck already, so this cannot swap two
    // slots.
    if (!CanJoinDeck(id) || index < 0 || index >= GetEquippedBuildingCount()) return;
    Edit().LstBuildingEquipped[index] = id;
    Save();
}

void PlayerBuildingData::ClearEquippedBuildings() {
    Edit().LstBuildingEquipped.clear();
    Save();
}

int PlayerBuildingData::GetMatCount(VelBuildingMaterialId material) const {
    const int* count = Model().DctBuildingMaterialInventory.Find(material);
    return count ? *count : 0;
}

bool PlayerBuildingData::AddMat(VelBuildingMaterialId material, int amount) {
    ChangeMat(material, amount);
    return true;
}

bool PlayerBuildingData::SubtractMat(VelBuildingMaterialId material, int amount) {
    // A material without an entry is refused even for an amount of 0.
    if (!Model().DctBuildingMaterialInventory.Contains(material) || GetMatCount(material) < amount)
        return false;
    // Widened before the sign is turned, because the lowest int has no positive counterpart.
    ChangeMat(material, -static_cast<double>(amount));
    return true;
}

void PlayerBuildingData::ChangeMat(VelBuildingMaterialId material, double difference) {
    // The sum is taken in doubles, so adding two large counts does not overflow an int.
    const int count = TruncateToInt(GetMatCount(material) + difference);
    Edit().DctBuildingMaterialInventory[material] = count;
    // The model is written before this, so a listener that reads it, as the badge does, sees the
    // new count.
    OnEnhanceMaterialChange.Invoke(material, count);
    Save();
}

bool PlayerBuildingData::CanUpgradeBuilding(VelBuildingId id) const {
    const int* level = Model().DctBuildingLevel.Find(id);
    const ConfigBuildingCostLevelRecord* price = level ? PriceOf(id, *level) : nullptr;
    // The top level may still have a price row, so the next row is asked for as well: with rows 1
    // to 10, a card at 10 cannot be upgraded.
    return price && PriceOf(id, *level + 1) &&
           GetMatCount(PimUtils::GetEnhanceTypeByPlant(id)) >= price->CostMaterial &&
           PlayerDataManager::Instance()->Gold().IsEnough(price->CostGold);
}

bool PlayerBuildingData::UpgradeBuildingCard(VelBuildingId id) {
    const int level = GetBuildingLevel(id);
    const ConfigBuildingCostLevelRecord* price = PriceOf(id, level);
    if (level == 0 || !price) return false;

    WenCurrency& gold = PlayerDataManager::Instance()->Gold();
    const VelBuildingMaterialId material = VelUtils::GetMaterialTypeByBuilding(price->BuildingType);
    // Both checks come before either payment, so a refusal leaves gold and material as they were.
    if (!gold.IsEnough(price->CostGold)) return Refuse("Not enough gold to upgrade");
    if (GetMatCount(material) < price->CostMaterial) return Refuse("Not enough material to upgrade");

    SubtractMat(material, price->CostMaterial);
    gold.Subtract(price->CostGold, EnumName(SinkReason::BuildingUpgrade));
    SetBuildingLevel(id, level + 1);
    // Taking the material has already refreshed the badge through the event, but at that point the
    // gold and the level were still the old ones.
    UpdateNotiBuilding();
    return true;
}

bool PlayerBuildingData::HasBuildingCanUpgrade() const {
    return std::ranges::any_of(Model().DctBuildingLevel,
                               [this](const auto& card) { return CanUpgradeBuilding(card.first); });
}

void PlayerBuildingData::UpdateNotiBuilding() const {
    PlayerNotices::SetBadge(NoticeKey::UpgradeBuilding, HasBuildingCanUpgrade());
}
