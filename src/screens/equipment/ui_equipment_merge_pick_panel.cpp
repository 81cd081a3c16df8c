/*
 * Offers the items that suit the state of the merge popup and passes taps back to it. The popup
 * owns the choice; this panel and its cells read it through CurInfo and IsFood and keep no
 * selection of their own. A tap goes from the cell to PickAItem, whose Refresh calls Setup here,
 * so the list and the ticks are rebuilt from the new choice. The choice must therefore be up to
 * date before Setup runs.
 */
#include "screens/equipment/ui_equipment_merge_pick_panel.h"

#include "gamedata/player/player_equip_inven.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/equipment_tables.h"
#include "screens/equipment/equipment_lookups.h"
#include "screens/equipment/ui_equipment_filter_panel.h"
#include "screens/equipment/ui_equipment_item.h"
#include "screens/equipment/ui_equipment_merge_popup.h"

void UIEquipmentMergePickPanel::Describe(Fields<UIEquipmentMergePickPanel>& fields) {
    fields.Base<UIEquipmentGrid>();
    fields.Required("_uiPopup", &UIEquipmentMergePickPanel::_uiPopup);
    fields.Required("_filterPanel", &UIEquipmentMergePickPanel::_filterPanel);
    fields.Handler("Setup", &UIEquipmentMergePickPanel::Setup);
}

void UIEquipmentMergePickPanel::Setup() {
    _lstInfos.clear();
    // The base goes in by hand, because IsCandidate turns it down. It stays in front whatever its
    // place in the inventory, and can be tapped there to let it go.
    if (_uiPopup->CurInfo()) _lstInfos.push_back(_uiPopup->CurInfo());
    for (const EquipItemPtr& item : Gear::Inventory().Items()) {
        if (IsCandidate(*item)) _lstInfos.push_back(item);
    }
    ShowItems();
}

bool UIEquipmentMergePickPanel::IsCandidate(const EquipItemInfo& item) const {
    // With a base chosen, the type filter and the rarity cap play no part: a copy needs the same
    // Id and Rarity. The Uid test keeps the base from being listed a second time.
    if (const EquipItemPtr& base = _uiPopup->CurInfo())
        return item.Uid != base->Uid && item.Id == base->Id && item.Rarity == base->Rarity;
    if (VelUtils::IsMaxEquipRarity(item.Rarity)) return false;
    const EquipmentType wanted = _filterPanel->CurType();
    // None stands for no filter, so items of each type pass.
    return wanted == EquipmentType::None || Gear::RowOf(item).Type == wanted;
}

void UIEquipmentMergePickItem::Describe(Fields<UIEquipmentMergePickItem>& fields) {
    fields.Required("_uiPopup", &UIEquipmentMergePickItem::_uiPopup);
    fields.Optional("_uiPanel", &UIEquipmentMergePickItem::_uiPanel);
    fields.Required("_uiItem", &UIEquipmentMergePickItem::_uiItem);
    fields.Required("_objCheck", &UIEquipmentMergePickItem::_objCheck);
    fields.Handler("OnBtnClick", &UIEquipmentMergePickItem::OnBtnClick);
}

void UIEquipmentMergePickItem::Setup(const EquipItemPtr& info) {
    GetObject().SetActive(true);
    _info = info;
    _uiItem->Setup(info);
    // Compares pointers rather than uids, so the cell must be given the same shared item that the
    // popup holds. An equal copy of the item would show no tick.
    _objCheck->SetActive(info == _uiPopup->CurInfo() || _uiPopup->IsFood(info));
}

void UIEquipmentMergePickItem::OnBtnClick() {
    // A copy, because the pick refills this cell.
    _uiPopup->PickAItem(EquipItemPtr(_info));
}
