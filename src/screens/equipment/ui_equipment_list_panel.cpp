/*
 * Sorts the player's items that are not in the loadout by one of three keys and hands them to the
 * grid. Setup drives it: Sort chooses a key function, ListBy rebuilds _lstInfos from the
 * inventory, and ShowItems of the base class draws the result. The sort methods fill the list
 * without drawing, so a caller that wants to see a new order goes through Setup.
 */
#include "screens/equipment/ui_equipment_list_panel.h"

#include <map>

#include "engine/canvas/canvas_text.h"
#include "gamedata/player/player_equip_inven.h"
#include "gamedata/player/player_equipment.h"
#include "screens/equipment/equipment_lookups.h"
#include "screens/equipment/ui_equipment_popup.h"

void UIEquipmentListPanel::Describe(Fields<UIEquipmentListPanel>& fields) {
    fields.Base<UIEquipmentGrid>();
    fields.Required("_uiPopup", &UIEquipmentListPanel::_uiPopup);
    fields.Required("_txtSortType", &UIEquipmentListPanel::_txtSortType);
    fields.Handler("OnBtnSortClick", &UIEquipmentListPanel::OnBtnSortClick);
}

void UIEquipmentListPanel::Setup() {
    Sort();
    _txtSortType->SetText(EnumName(_sortType));
    ShowItems();
}

void UIEquipmentListPanel::Sort() {
    switch (_sortType) {
        case SortType::Rarity: return ShortByRarity();
        case SortType::Level: return ShortByLevel();
        case SortType::Type: return ShortByType();
    }
}

void UIEquipmentListPanel::ShortByRarity() {
    // ListBy sorts upwards, so the key is negated: rarity 3 becomes -3 and lands before rarity 1,
    // which becomes -1.
    ListBy([](const EquipItemInfo& item) { return -static_cast<int>(item.Rarity); });
}

void UIEquipmentListPanel::ShortByLevel() {
    ListBy([](const EquipItemInfo& item) { return -item.Level; });
}

void UIEquipmentListPanel::ShortByType() {
    ListBy([](const EquipItemInfo& item) { return static_cast<int>(Gear::RowOf(item).Type); });
}

void UIEquipmentListPanel::OnBtnSortClick() {
    const std::vector<SortType> orders = EnumValues<SortType>();
    // Steps by position, so the enumerators must count up from 0 in the order of EnumValues. With
    // three orders, Type at 2 gives (2 + 1) % 3 = 0, which is Rarity again.
    _sortType = orders[(static_cast<size_t>(_sortType) + 1) % orders.size()];
    Setup();
}

void UIEquipmentListPanel::OnTutorialTapItem() {
    // The first item of the current order, so which one opens depends on _sortType.
    _uiPopup->OpenDetails(GetInfoByIndex(0));
}

// The key is a plain function pointer, so the lambdas passed here cannot capture anything.
void UIEquipmentListPanel::ListBy(int (*key)(const EquipItemInfo&)) {
    std::multimap<int, EquipItemPtr> ordered;  // equal keys keep the order of their arrival
    for (const EquipItemPtr& item : Gear::Inventory().Items()) {
        if (!Gear::Loadout().IsEquipped(item->Uid)) ordered.emplace(key(*item), item);
    }
    _lstInfos.clear();
    for (const auto& entry : ordered) _lstInfos.push_back(entry.second);
}
