/*
 * Runs the merge screen: it keeps the base in _curInfo and the food in _lstFood, and redraws
 * everything from these two. PickAItem and StartOver change them and then call Refresh, which
 * updates the widgets, the view of the result and the pick panel. The last two read the choice
 * back through CurInfo and IsFood, so it must be final before Refresh. Once enough food is chosen,
 * OnBtnMergeClick sends the uids to the inventory and starts again without a base.
 */
#include "screens/equipment/ui_equipment_merge_popup.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_text.h"
#include "foundation/toggle/bex_toggle.h"
#include "foundation/utils/numbers.h"
#include "gamedata/define/define.h"
#include "gamedata/player/player_equip_inven.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/equipment_tables.h"
#include "screens/equipment/equipment_lookups.h"
#include "screens/equipment/ui_equipment_item.h"
#include "screens/equipment/ui_equipment_item_info_popup.h"
#include "screens/equipment/ui_equipment_merge_pick_panel.h"
#include "screens/equipment/ui_equipment_popup.h"
#include "ui/ui_manager.h"

namespace {

// The gain from rarity alone, since both values are taken at the item's present level. If the stat
// is 24 now and 30 at the next rarity, the text is "+6".
std::string GainText(const EquipItemInfo& item, double (*stat)(const std::string&, EquipmentRarity, int)) {
    const double merged = stat(item.Id, Gear::NextRarity(item.Rarity), item.Level);
    return "+" + NumberText(merged - stat(item.Id, item.Rarity, item.Level));
}

}  // namespace

void UIEquipmentMergeUpgradeInfo::Describe(Fields<UIEquipmentMergeUpgradeInfo>& fields) {
    fields.Required("_uiPopup", &UIEquipmentMergeUpgradeInfo::_uiPopup);
    fields.Required("_upgradeItem", &UIEquipmentMergeUpgradeInfo::_upgradeItem);
    fields.Optional("_txtAtkBonus", &UIEquipmentMergeUpgradeInfo::_txtAtkBonus);
    fields.Handler("OnBtnClick", &UIEquipmentMergeUpgradeInfo::OnBtnClick);
}

void UIEquipmentMergeUpgradeInfo::Setup() {
    const EquipItemPtr& base = _uiPopup->CurInfo();
    GetObject().SetActive(base != nullptr);
    if (!base) return;
    // Built for display and not part of the inventory. The empty Uid makes the info popup treat it
    // as a preview, with no actions of an owner.
    _upgradeInfo = std::make_shared<EquipItemInfo>(EquipItemInfo{
        .Uid = {}, .Id = base->Id, .Level = base->Level, .Rarity = Gear::NextRarity(base->Rarity)});
    _upgradeItem->Setup(_upgradeInfo);
}

void UIEquipmentMergeUpgradeInfo::OnBtnClick() {
    // No OnChange is passed, as a preview has no changes to report.
    UIManager::ShowPopup(EnumName(VelPopupName::EquipmentItemInfo),
                         UIEquipmentItemInfoPopup::Param{_upgradeInfo});
}

void UIEquipmentMergePopup::Describe(Fields<UIEquipmentMergePopup>& fields) {
    using Self = UIEquipmentMergePopup;
    fields.Base<UIPopup>();
    fields.Required("_curItem", &Self::_curItem);
    fields.Required("_upgradeInfo", &Self::_upgradeInfo);
    fields.Required("_pickPanel", &Self::_pickPanel);
    fields.Required("_objFoodContainer", &Self::_objFoodContainer);
    fields.Required("_lstFoodItems", &Self::_lstFoodItems);
    fields.Required("_bexTglWarningText", &Self::_bexTglWarningText);
    fields.Required("_bexTglInfo", &Self::_bexTglInfo);
    fields.Required("_txtName", &Self::_txtName);
    fields.Required("_txtBonusAtk", &Self::_txtBonusAtk);
    fields.Required("_txtBonusHP", &Self::_txtBonusHP);
    fields.Required("_btnMerge", &Self::_btnMerge);
    fields.Handler("OnBtnMergeClick", &Self::OnBtnMergeClick);
}

void UIEquipmentMergePopup::OnShowing() {
    UIPopup::OnShowing();
    StartOver();
}

void UIEquipmentMergePopup::OnHiding() {
    UIPopup::OnHiding();
    // The screen behind still shows whatever has been eaten.
    if (const Ref<UIPopup> behind = UIManager::GetVisiblePopup(EnumName(VelPopupName::Equipment)))
        behind->GetComponent<UIEquipmentPopup>()->Refresh();
}

bool UIEquipmentMergePopup::IsFood(const EquipItemPtr& info) const {
    // Matches by pointer, so it finds an item through the shared object that was picked, not
    // through an equal copy.
    return std::ranges::count(_lstFood, info) > 0;
}

// The order of the tests matters. Without a base the item becomes one; the base itself is
// recognised by Uid before the Id test, which it would also pass, and so cannot become its own
// food. Equal rarity is not tested here but comes from the pick panel, which lists copies of the
// base's rarity.
void UIEquipmentMergePopup::PickAItem(const EquipItemPtr& info) {
    if (!_curInfo) return StartOver(info);
    if (info->Uid == _curInfo->Uid) return StartOver();
    if (info->Id != _curInfo->Id) return;
    if (IsFood(info)) {
        // The food behind it moves up: with A and B chosen, a tap on A leaves B in the first food
        // slot. When the list is full, a tap on a further copy adds nothing, and a chosen one has
        // to be let go first.
        std::erase(_lstFood, info);
    } else if (!HasAllFood()) {
        _lstFood.push_back(info);
    }
    Refresh();
}

void UIEquipmentMergePopup::Refresh() {
    _curItem->ShowOrHide(_curInfo);
    _objFoodContainer->SetActive(_curInfo != nullptr);
    // ShowBase reads through _curInfo, so it may run only while there is a base.
    _curInfo ? ShowBase() : _bexTglWarningText->Show();
    _btnMerge->SetInteractable(HasAllFood());
    _upgradeInfo->Setup();
    // Refills the cells, including the one whose tap may have led here. A reference into a cell's
    // item can therefore change during this call.
    _pickPanel->Setup();
}

void UIEquipmentMergePopup::OnBtnMergeClick() {
    // Food is added only while there is a base, and StartOver clears it whenever the base changes.
    // A full list therefore also means that _curInfo is set, which the code below relies on.
    if (!HasAllFood()) return;
    std::vector<std::string> foodUids;
    for (const EquipItemPtr& food : _lstFood) foodUids.push_back(food->Uid);
    Gear::Inventory().Merge(_curInfo->Uid, foodUids);
    // Has to come after the merge, because it clears the base and the food that the call reads. It
    // also refills the pick panel from the changed inventory.
    StartOver();
}

bool UIEquipmentMergePopup::HasAllFood() const {
    return std::ssize(_lstFood) == Vel::Define::EquipMergeFoodCount;
}

void UIEquipmentMergePopup::StartOver(EquipItemPtr base) {
    _curInfo = std::move(base);
    // Food belongs to one base, so it cannot outlast a change of base. Both are settled before
    // Refresh reads them.
    _lstFood.clear();
    Refresh();
}

void UIEquipmentMergePopup::ShowBase() {
    // Goes over the widgets rather than the food, so that slots without food are emptied too. With
    // one item chosen and two slots, the second gets null.
    for (size_t i = 0; i < _lstFoodItems.size(); ++i)
        _lstFoodItems[i]->ShowOrHide(i < _lstFood.size() ? _lstFood[i] : nullptr);
    _bexTglInfo->Show();
    _txtName->SetText(Gear::RowOf(*_curInfo).Name);
    _txtBonusAtk->SetText(GainText(*_curInfo, VelUtils::GetAtkOfEquipment));
    _txtBonusHP->SetText(GainText(*_curInfo, VelUtils::GetHPOfEquipment));
}
