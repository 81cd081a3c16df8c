/*
 * Shows one item's details and lets its owner enhance, equip or remove it. `OnShowing` takes the
 * item from the parameter and draws it, then listens to the enhance material until `OnHiding`.
 * Each action first checks that the item is owned, changes the player's data, and ends in
 * `ReportChange`, which tells the opener and redraws. An item without a `Uid` is a preview and
 * gets no buttons.
 */
#include "screens/equipment/ui_equipment_item_info_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "foundation/layout/list_item_generator.h"
#include "foundation/toggle/bex_toggle.h"
#include "foundation/utils/numbers.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/config_manager.h"
#include "screens/common/ui_text_cost.h"
#include "screens/equipment/equipment_lookups.h"
#include "screens/equipment/ui_equipment_info_parts.h"
#include "screens/equipment/ui_equipment_item.h"
#include "ui/ui_manager.h"

namespace {

/// One for each rarity above Common.
constexpr int kPerkCount = 4;
constexpr double kCheatMaterial = 100;

// A stat below 1 hides its whole row, so an item that gives only attack has no empty HP line.
void ShowStat(SceneObject& row, CanvasText& text, double value) {
    row.SetActive(value >= 1);
    text.SetText(NumberText(value));
}

}  // namespace

void UIEquipmentItemInfoPopup::Describe(Fields<UIEquipmentItemInfoPopup>& fields) {
    using Self = UIEquipmentItemInfoPopup;
    fields.Base<UIPopup>();
    fields.Required("_imgTitle", &Self::_imgTitle);
    fields.Required("_txtName", &Self::_txtName);
    fields.Required("_txtDescription", &Self::_txtDescription);
    fields.Required("_txtAtk", &Self::_txtAtk);
    fields.Required("_txtHP", &Self::_txtHP);
    fields.Required("_txtType", &Self::_txtType);
    fields.Required("_statAtk", &Self::_statAtk);
    fields.Required("_statHP", &Self::_statHP);
    fields.Required("_uiItem", &Self::_uiItem);
    fields.Required("_uiTag", &Self::_uiTag);
    fields.Required("_uiLstPerks", &Self::_uiLstPerks);
    fields.Required("_bexTglMaxLevel", &Self::_bexTglMaxLevel);
    fields.Required("_bexTglEnhanceCost", &Self::_bexTglEnhanceCost);
    fields.Required("_txtEnhanceCost", &Self::_txtEnhanceCost);
    fields.Required("_objBtnContainer", &Self::_objBtnContainer);
    fields.Required("_bexTglBtnEquip", &Self::_bexTglBtnEquip);
    fields.Required("_bexTglBtnRemove", &Self::_bexTglBtnRemove);
    fields.Optional("_btnEquip", &Self::_btnEquip);
    fields.Handler("OnBtnEnhanceClick", &Self::OnBtnEnhanceClick);
    fields.Handler("OnBtnEquipClick", &Self::OnBtnEquipClick);
    fields.Handler("OnBtnRemoveClick", &Self::OnBtnRemoveClick);
    fields.Handler("OnBtnQuickEnhanceClick", &Self::OnBtnQuickEnhanceClick);
    fields.Handler("OnBtnAddEnhanceMatClick", &Self::OnBtnAddEnhanceMatClick);
}

void UIEquipmentItemInfoPopup::OnShowing() {
    UIPopup::OnShowing();
    _param = RequireParameter<Param>();
    // Checked before anything is drawn, since `Refresh` reads the item without testing it.
    if (!_param.Info) throw std::invalid_argument("The details of no item were asked for");
    Refresh();
    // Added last, so that nothing stays subscribed if the parameter or the catalogue lookup
    // throws.
    Gear::Material().OnChangeValue.Add(this, &UIEquipmentItemInfoPopup::OnEnhanceMatChange);
}

void UIEquipmentItemInfoPopup::OnHiding() {
    // Must mirror the `Add` in `OnShowing`. Otherwise the material would go on calling a hidden
    // popup, and showing it again would add a second subscription.
    Gear::Material().OnChangeValue.Remove(this, &UIEquipmentItemInfoPopup::OnEnhanceMatChange);
    UIPopup::OnHiding();
}

void UIEquipmentItemInfoPopup::Refresh() {
    const EquipItemInfo& item = Item();
    const ConfigEquipmentRecord& row = Gear::RowOf(item);
    _imgTitle->SetSprite(WenResourceManager::Instance()->GetEquipmentTitle(item.Rarity));
    _txtName->SetText(row.Name);
    _txtDescription->SetText(row.Description);
    _uiItem->Setup(_param.Info);
    ShowStat(*_statHP, *_txtHP, VelUtils::GetHPOfEquipment(item.Id, item.Rarity, item.Level));
    ShowStat(*_statAtk, *_txtAtk, VelUtils::GetAtkOfEquipment(item.Id, item.Rarity, item.Level));
    _uiTag->Setup(item.Rarity);
    _txtType->SetText(EnumName(row.Type));
    ShowActions();
    ShowPerks();
}

void UIEquipmentItemInfoPopup::ShowActions() {
    const bool isPreview = Item().Uid.empty();
    _objBtnContainer->SetActive(!isPreview);
    // Neither the cost nor the notice of the highest level applies to a preview, so both are
    // hidden and the choice of buttons below is skipped.
    if (isPreview) {
        _bexTglMaxLevel->Hide();
        return _bexTglEnhanceCost->Hide();
    }
    (NextLevel() ? _bexTglEnhanceCost : _bexTglMaxLevel)->Show();
    ShowCost();
    (Gear::Loadout().IsEquipped(Item().Uid) ? _bexTglBtnRemove : _bexTglBtnEquip)->Show();
}

// Kept apart from `Refresh` because a change in the material affects only this text. At the
// highest level there is no next row, and the text is left alone.
void UIEquipmentItemInfoPopup::ShowCost() {
    if (const auto* next = NextLevel()) _txtEnhanceCost->Setup(next->Cost, Gear::Material().Value());
}

void UIEquipmentItemInfoPopup::ShowPerks() {
    auto rarity = EquipmentRarity::Common;
    for (const auto perk : _uiLstPerks->Setup<UIEquipmentInfoPerk>(kPerkCount)) {
        // Advanced before use, so the first row stands for the rarity just above Common. An item
        // two steps above Common has its first two perks unlocked and the other two locked.
        // `kPerkCount` must not exceed the number of rarities above Common, as `NextRarity` does
        // not check for the end.
        rarity = Gear::NextRarity(rarity);
        perk->Setup(Gear::RowOf(Item()), rarity, rarity <= Item().Rarity);
    }
}

// Both values are ignored, since `ShowCost` reads the current amount itself.
void UIEquipmentItemInfoPopup::OnEnhanceMatChange(double, double) {
    ShowCost();
}

void UIEquipmentItemInfoPopup::OnBtnEnhanceClick() {
    const ConfigEquipmentLevelRecord* next = NextLevel();
    // Tested before paying, so that no material is spent on an item that is at its highest level
    // or not in the inventory.
    if (!next || !IsOwned()) return;
    // Payment comes before the enhancement, and a refused payment ends here with the item
    // unchanged.
    if (!Gear::Material().Subtract(next->Cost, EnumName(SinkReason::EquipEnhance)))
        return UIManager::ShowAlertMessage("Not enough enhance material!");
    Gear::Inventory().Enhance(Item().Uid);
    ReportChange();
}

void UIEquipmentItemInfoPopup::OnBtnEquipClick() {
    if (!IsOwned()) return;
    // The slot follows from the catalogue's type for the item, so the player does not choose one.
    Gear::Loadout().Equip(Gear::RowOf(Item()).Type, Item().Uid);
    ReportChange();
}

void UIEquipmentItemInfoPopup::OnBtnRemoveClick() {
    if (!IsOwned()) return;
    Gear::Loadout().Remove(Item().Uid);
    ReportChange();
}

void UIEquipmentItemInfoPopup::OnBtnAddEnhanceMatClick() {
    // Needs no `Refresh`, since the popup listens to the material and updates the cost by itself.
    Gear::Material().Add(kCheatMaterial, EnumName(SourceReason::Test));
}

// Asks the inventory each time instead of trusting the item in hand, which may be a preview or may
// have left the inventory since the popup opened.
bool UIEquipmentItemInfoPopup::IsOwned() const {
    return Gear::Inventory().GetItem(Item().Uid) != nullptr;
}

const ConfigEquipmentLevelRecord* UIEquipmentItemInfoPopup::NextLevel() const {
    if (Item().Level >= ConfigEquipmentLevel::MaxLevel) return nullptr;
    // The row of the level to be reached holds the cost, so going from 5 to 6 is paid by row 6.
    // Building cards do it the other way and keep the price in the row of the current level.
    return ConfigManager::EquipmentLevel().GetByLevel(Item().Level + 1);
}

void UIEquipmentItemInfoPopup::ReportChange() {
    // The callback is optional. It runs before the redraw, so the popup also shows whatever the
    // opener changes in response.
    if (_param.OnChange) _param.OnChange();
    Refresh();
}
