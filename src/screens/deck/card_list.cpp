/*
 * Fills the deck's list of cards and answers a tap on one of them. Refresh first has Init build
 * the sorted list, then SetupListPlant gives each cell its card, whose saved level decides between
 * the locked and the unlocked look. A cell keeps that level for OnClick, so the list needs another
 * Refresh after a card's level changes.
 */
#include "screens/deck/card_list.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "foundation/layout/list_item_generator.h"
#include "gamedata/player/player_building_data.h"
#include "screens/deck/card_data.h"
#include "screens/deck/ui_building_card_info.h"
#include "screens/deck/ui_building_icon.h"
#include "ui/tab/ui_bex_toggle.h"
#include "ui/ui_manager.h"

void UIBuildingListItem::Describe(Fields<UIBuildingListItem>& fields) {
    fields.Base<Component>();
    fields.Required("_icon", &UIBuildingListItem::_icon);
    fields.Optional("_imgSize", &UIBuildingListItem::_imgSize);
    fields.Required("_tglLocked", &UIBuildingListItem::_tglLocked);
    fields.Required("_tglUnlocked", &UIBuildingListItem::_tglUnlocked);
    fields.Required("_txtStageUnlock", &UIBuildingListItem::_txtStageUnlock);
    fields.Required("_notiUpgrade", &UIBuildingListItem::_notiUpgrade);
    fields.Required("_deployed", &UIBuildingListItem::_deployed);
    fields.Handler("OnClick", &UIBuildingListItem::OnClick);
}

void UIBuildingListItem::Setup(VelBuildingId id) {
    _buildingId = id;
    // Cells can be set up again with another card, so this also brings back one that was hidden
    // for None.
    GetObject().SetActive(id != VelBuildingId::None);
    if (id == VelBuildingId::None) return;

    const PlayerBuildingData& cards = CardData::Saved();
    _level = cards.GetBuildingLevel(id);
    _notiUpgrade->SetActive(_level > 0 && cards.CanUpgradeBuilding(id));
    // Level 0 stands for a card that is still locked. It gets no upgrade mark, and it shows its
    // stage instead of the deployed mark.
    if (_level > 0) {
        _tglUnlocked->Show();
        _deployed->SetActive(cards.IsBuildingEquipped(id));
    } else {
        _tglLocked->Show();
        // Throws a DataError if the card has no unlock row, as does the alert in OnClick.
        _txtStageUnlock->SetText(fmt::format("Stage {}", CardData::UnlockStage(id)));
    }
    _icon->Setup(id, _level);
}

void UIBuildingListItem::OnClick() {
    if (_buildingId == VelBuildingId::None) return;
    if (_level > 0) return UIBuildingCardInfo::Open(_buildingId, _level);
    UIManager::ShowAlertMessage(fmt::format("Unlock at stage {}", CardData::UnlockStage(_buildingId)),
                                AlertType::Error);
}

void UIBuildingListPanel::Describe(Fields<UIBuildingListPanel>& fields) {
    fields.Base<Component>();
    fields.Required("_lstGenBuildingItem", &UIBuildingListPanel::_lstGenBuildingItem);
    fields.Optional("_lstGenMaterial", &UIBuildingListPanel::_lstGenMaterial);
}

void UIBuildingListPanel::Init() {
    if (_isInit) return;
    using enum VelBuildingId;
    _lstBuildingShowed = {Archer, Cannoneer, FireWitch, CCMage, IceBramble};
    // Sorts by unlock stage, and by id where stages are equal, so the order is fixed. Cards of
    // stages 5, 2 and 2 come out as 2, 2, 5, the two of stage 2 in enum order.
    std::ranges::sort(_lstBuildingShowed, {},
                      [](VelBuildingId id) { return std::pair(CardData::UnlockStage(id), id); });
    // Set last: if a missing row throws during the sort, the next Refresh builds the list again.
    _isInit = true;
}

void UIBuildingListPanel::SetupListPlant() {
    const auto cells =
        _lstGenBuildingItem->Setup<UIBuildingListItem>(static_cast<int>(_lstBuildingShowed.size()));
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(_lstBuildingShowed[i]);
}

void UIBuildingListPanel::Refresh() {
    Init();
    SetupListPlant();
}
