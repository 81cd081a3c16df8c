/*
 * Shows the loadout, the hero's totals and the spare items, and opens the popups that change them.
 * Refresh redraws the whole screen from the player's data, so callers need not know what has
 * changed. It runs on showing, on a change of the enhancing material, after a change in the
 * details popup, and when the merge popup closes over it. Slots and list cells share
 * UIOwnedEquipmentCell, whose taps lead to OpenDetails.
 */
#include "screens/equipment/ui_equipment_popup.h"

#include "engine/canvas/canvas_text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/utils/numbers.h"
#include "gamedata/player/player_equip_inven.h"
#include "gamedata/player/player_equipment.h"
#include "gamedata/player/wen_currency.h"
#include "gamedata/rules/vel_utils.h"
#include "screens/equipment/equipment_lookups.h"
#include "screens/equipment/ui_equipment_item.h"
#include "screens/equipment/ui_equipment_item_info_popup.h"
#include "screens/equipment/ui_equipment_list_panel.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kCheatItemCount = 10;
/// Health is scaled by a single-precision factor, whose noise must not show.
constexpr int kHealthDecimals = 2;

}  // namespace

void UIOwnedEquipmentCell::Describe(Fields<UIOwnedEquipmentCell>& fields) {
    fields.Required("_uiPopup", &UIOwnedEquipmentCell::_uiPopup);
    fields.Required("_uiItem", &UIOwnedEquipmentCell::_uiItem);
    fields.Required("_notiUpgrade", &UIOwnedEquipmentCell::_notiUpgrade);
    fields.Handler("OnBtnClick", &UIOwnedEquipmentCell::OnBtnClick);
}

void UIOwnedEquipmentCell::Setup(const EquipItemPtr& info) {
    _equipInfo = info;
    _uiItem->ShowOrHide(info);
    // The null test must come first, since an empty cell has no Uid to read.
    _notiUpgrade->SetActive(info && Gear::Inventory().CanEnhance(info->Uid));
}

void UIOwnedEquipmentCell::OnBtnClick() {
    _uiPopup->OpenDetails(_equipInfo);
}

void UIEquipmentPopup::Describe(Fields<UIEquipmentPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_lstSlots", &UIEquipmentPopup::_lstSlots);
    fields.Required("_lstEquipmentPanel", &UIEquipmentPopup::_lstEquipmentPanel);
    fields.Required("_hero", &UIEquipmentPopup::_hero);
    fields.Required("_txtBonusAtk", &UIEquipmentPopup::_txtBonusAtk);
    fields.Required("_txtHP", &UIEquipmentPopup::_txtHP);
    fields.Optional("_txtCrit", &UIEquipmentPopup::_txtCrit);
    fields.Optional("_txtCritDMG", &UIEquipmentPopup::_txtCritDMG);
    fields.Optional("_txtAtkSpeed", &UIEquipmentPopup::_txtAtkSpeed);
    fields.Handler("OnBtnMergeClick", &UIEquipmentPopup::OnBtnMergeClick);
    fields.Handler("OnBtnHeroStatClick", &UIEquipmentPopup::OnBtnHeroStatClick);
    fields.Handler("OnTutorialTapItem", &UIEquipmentPopup::OnTutorialTapItem);
    fields.Handler("OnBtnCheatClick", &UIEquipmentPopup::OnBtnCheatClick);
}

void UIEquipmentPopup::OnShowing() {
    UIPopup::OnShowing();
    // Listening brings later changes only, so the present state is drawn by hand.
    Refresh();
    // The badges depend on it.
    Gear::Material().OnChangeValue.Add(this, &UIEquipmentPopup::Refresh);
}

void UIEquipmentPopup::OnHiding() {
    // Pairs with the Add in OnShowing, so that a hidden screen does not redraw each time the
    // material changes. The object and the method must be the same as there.
    Gear::Material().OnChangeValue.Remove(this, &UIEquipmentPopup::Refresh);
    UIPopup::OnHiding();
}

void UIEquipmentPopup::Refresh() {
    // Widget i shows slot i of the loadout, so there must be no more widgets than slots. The slot
    // holds just a uid, and the item is looked up in the inventory on each refresh.
    for (int i = 0; i < std::ssize(_lstSlots); ++i)
        _lstSlots[i]->Setup(Gear::Inventory().GetItem(Gear::Loadout().GetSlotByIndex(i).EquipUid));

    // The rig has no pose with empty hands.
    const WeaponId gun = Gear::Loadout().GetWeaponEquipped();
    _hero->SetSkin(EnumName(gun == WeaponId::None ? WeaponId::Pistol : gun));

    const TD::UnitStat total = VelUtils::GetHeroTotalStat();
    _txtBonusAtk->SetText(NumberText(total.Attack));
    _txtHP->SetText(VelUtils::RoundDoubleToString(total.MaxHP, kHealthDecimals));
    // Lists and sorts anew, so an item that was just put on leaves the grid and one that was taken
    // off comes back.
    _lstEquipmentPanel->Setup();
}

void UIEquipmentPopup::OpenDetails(const EquipItemPtr& info) {
    // An empty slot can be tapped as well, and its cell then passes its null item.
    if (!info) return;
    // The callback is stored in the other popup and may outlive this screen. It therefore captures
    // a Ref and tests it, where a bare pointer could dangle.
    const auto refresh = [screen = Ref<UIEquipmentPopup>(this)] {
        if (screen) screen->Refresh();
    };
    UIManager::ShowPopup(EnumName(VelPopupName::EquipmentItemInfo),
                         UIEquipmentItemInfoPopup::Param{info, refresh});
}

void UIEquipmentPopup::OnBtnMergeClick() {
    UIManager::ShowPopup(EnumName(VelPopupName::EquipmentMerge));
}

void UIEquipmentPopup::OnBtnHeroStatClick() {
    UIManager::ShowPopup(EnumName(VelPopupName::HeroStat));
}

void UIEquipmentPopup::OnTutorialTapItem() {
    _lstEquipmentPanel->OnTutorialTapItem();
}

void UIEquipmentPopup::OnBtnCheatClick() {
    Gear::Inventory().Cheat(kCheatItemCount);
    // Needed here because the screen listens to the material and not to the inventory.
    Refresh();
}
