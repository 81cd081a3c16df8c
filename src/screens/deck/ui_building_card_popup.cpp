/*
 * Keeps the card list and the equipped slots in step with the saved data by redrawing both after
 * each change. Unequipping writes to that data directly, while equipping is left to the slot
 * panel.
 */
#include "screens/deck/ui_building_card_popup.h"

#include "gamedata/player/player_building_data.h"
#include "screens/deck/card_data.h"
#include "screens/deck/card_list.h"
#include "screens/deck/deck_slots.h"

void UIBuildingCardPopup::Describe(Fields<UIBuildingCardPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_cardListPanel", &UIBuildingCardPopup::_cardListPanel);
    fields.Required("_slotPanel", &UIBuildingCardPopup::_slotPanel);
}

void UIBuildingCardPopup::Setup() {
    _cardListPanel->Refresh();
    _slotPanel->Setup();
}

Task<> UIBuildingCardPopup::EquipBuilding(VelBuildingId id) {
    // The wait gives no result, so the page is redrawn after a cancelled swap too.
    co_await _slotPanel->EquipBuilding(id);
    Setup();
}

void UIBuildingCardPopup::UnEquipBuilding(VelBuildingId id) {
    CardData::Saved().UnequipBuilding(id);
    Setup();
}

void UIBuildingCardPopup::OnShowing() {
    UIPopup::OnShowing();
    Setup();
}

void UIBuildingCardPopup::OnHiding() {
    UIPopup::OnHiding();
    _slotPanel->OnCancelSwap();
}
