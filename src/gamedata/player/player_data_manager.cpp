/*
 * Builds the parts of the player's progress, loads them and routes rewards to the part that keeps
 * them. `Setup` has to come first, since the accessors go through `GetParts`, which throws until
 * the parts exist. A list of rewards goes entry by entry through `AddItem`, with one save of the
 * inventory at the end. The loop that `Setup` starts last asks for energy recovery after each wait
 * of a second.
 */
#include "gamedata/player/player_data_manager.h"

#include <cmath>

#include "engine/task/waits.h"
#include "gamedata/rules/pim_utils.h"

namespace {

/// A value without a name could be saved as a key but not read back, so it counts as `None`.
VelBuildingMaterialId MaterialOf(std::string_view id) {
    const auto material = PimUtils::ParseEnum<VelBuildingMaterialId>(id);
    return TableOf(material).NameOf(static_cast<int>(material)) ? material : VelBuildingMaterialId::None;
}

}  // namespace

Task<> PlayerDataManager::Setup(bool force) {
    // The flag is set before the first wait, so a second call made during loading returns at once,
    // when the parts may not be ready yet.
    if (std::exchange(_isSetup, true) && !force) co_return;
    // The old loop has to stop before the parts are replaced, or it could recover energy in a part
    // that is still loading.
    _loop.Stop();
    co_await LocalPlayerData::Init();

    // The parts must be in place before the loads run, because loading the tower cards sets a
    // badge and may ask this object for the gold.
    _parts = std::make_unique<Parts>();
    co_await WhenAll({EquipInven().Load(), Equipment().Load(), Energy().Load(), Profile().Load(),
                      Tutorial().Load(), Building().Load()});
    Equipment().AutoFixData();
    // Material alone, as a lost battle gives, can make an item ready to enhance.
    EnhanceMat().OnChangeValue.Add(this, [this] { EquipInven().UpdateNotiEquipment(); });
    _loop = LoopSecond();
}

WenCurrency* PlayerDataManager::GetCurrency(WenCurrencyName currencyName) {
    switch (currencyName) {
        case WenCurrencyName::Gold: return &Gold();
        case WenCurrencyName::EnhanceMat: return &EnhanceMat();
        default: return nullptr;
    }
}

std::vector<VelItemInfo> PlayerDataManager::AddItem(const VelItemInfo& itemInfo, SourceReason reason,
                                                    SavePlayerCustom* saveCustom) {
    switch (itemInfo.Type) {
        case ItemType::Gold:
        case ItemType::EnhanceMat:
            (itemInfo.Type == ItemType::Gold ? Gold() : EnhanceMat())
                .Add(itemInfo.Quantity, EnumName(reason));
            return {itemInfo};
        case ItemType::Equipment:
        case ItemType::EquipRan:
            // In a batch the change is only noted here, and the caller saves. The flag is set even
            // if no piece comes of the entry.
            if (saveCustom) saveCustom->SaveEquipInven = true;
            return AddEquipment(itemInfo, !saveCustom);
        case ItemType::MaterialBuilding:
            Building().AddMat(MaterialOf(itemInfo.Id), TruncateToInt(itemInfo.Quantity));
            return {};
        default: return {};
    }
}

std::vector<VelItemInfo> PlayerDataManager::AddListItem(const std::vector<VelItemInfo>& list,
                                                        SourceReason reason) {
    std::vector<VelItemInfo> granted;
    SavePlayerCustom unsaved;
    for (const VelItemInfo& entry : list)
        std::ranges::move(AddItem(entry, reason, &unsaved), std::back_inserter(granted));
    // A batch without equipment skips this save.
    if (unsaved.SaveEquipInven) EquipInven().Save();
    return granted;
}

std::vector<VelItemInfo> PlayerDataManager::AddListItem(std::string_view rewards, SourceReason reason) {
    return AddListItem(VelUtils::ParseStringToListItemInfo(rewards), reason);
}

PlayerDataManager::Parts& PlayerDataManager::GetParts() {
    if (!_parts) throw std::logic_error("the player's data is used before Setup");
    return *_parts;
}

Routine PlayerDataManager::LoopSecond() {
    for (;;) {
        co_await WaitSeconds(1);
        // A listener's fault must not end recovery for the rest of the run.
        Guarded(*this, [this] { Energy().Recover(); });
    }
}

std::vector<VelItemInfo> PlayerDataManager::AddEquipment(const VelItemInfo& itemInfo, bool isSave) {
    const auto read =
        itemInfo.Type == ItemType::EquipRan ? VelUtils::OpenEquipRan : VelUtils::GetEquipInfoFromFullId;
    std::vector<VelItemInfo> granted;
    // A fraction rounds up, so 1.2 gives two pieces, while zero or less gives none.
    for (int left = TruncateToInt(std::ceil(itemInfo.Quantity)); left > 0; --left) {
        // The id is read anew for each piece, so a reader that draws at random can give different
        // ones.
        const std::optional<EquipItemInfo> info = read(itemInfo.Id);
        if (!info || !VelUtils::IsKnownEquipment(*info)) {
            Log::Error("The reward \"{}\" names no equipment", itemInfo.Id);
            // Ends this entry but not the batch, and the pieces granted before it stay.
            break;
        }
        const EquipItemPtr item = EquipInven().AddItem(info->Id, info->Rarity, info->Level, isSave);
        // The id is built from the item that was added, so a random reward is shown as the piece
        // it became.
        granted.push_back({VelUtils::GetFullEquipId(*item), ItemType::Equipment, 1});
    }
    return granted;
}
