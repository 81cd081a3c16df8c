/*
 * Shows one card's details and acts on them. `Open` hands an id and a level to the popup manager,
 * and `OnShowing` stores them in `_param`, which the other methods read, so nothing may be drawn
 * before that. `Setup` redraws everything from `_param`, the config tables and the saved player
 * data. An upgrade changes the saved data directly and redraws here, while equipping and
 * unequipping go through the deck's page.
 */
#include "screens/deck/ui_building_card_info.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "foundation/layout/list_item_generator.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/config_manager.h"
#include "screens/common/ui_text_cost.h"
#include "screens/deck/card_data.h"
#include "screens/deck/ui_building_card_popup.h"
#include "screens/deck/ui_building_icon.h"
#include "screens/deck/ui_building_stat.h"
#include "ui/ui_manager.h"

namespace {

/// The stats shown are those of a tower as it is first placed.
constexpr int kShownStar = 1;

// Looked up anew at each use, and callers must test the result, because these details can be shown
// without the deck's page behind them.
Ref<UIBuildingCardPopup> OpenDeck() {
    return UIManager::GetVisiblePopup(EnumName(VelPopupName::BuildingCard)).As<UIBuildingCardPopup>();
}

}  // namespace

void UIBuildingCardInfo::Describe(Fields<UIBuildingCardInfo>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_listItemGenerator", &UIBuildingCardInfo::_listItemGenerator);
    fields.Required("_tmpName", &UIBuildingCardInfo::_tmpName);
    fields.Required("_tmpDescription", &UIBuildingCardInfo::_tmpDescription);
    fields.Required("_buildingIcon", &UIBuildingCardInfo::_buildingIcon);
    fields.Required("_btnEquip", &UIBuildingCardInfo::_btnEquip);
    fields.Required("_btnEnhance", &UIBuildingCardInfo::_btnEnhance);
    fields.Required("_btnUnequip", &UIBuildingCardInfo::_btnUnequip);
    fields.Required("_iconCostMaterial", &UIBuildingCardInfo::_iconCostMaterial);
    fields.Required("_tmpCostDola", &UIBuildingCardInfo::_tmpCostDola);
    fields.Required("_tmpCostMaterial", &UIBuildingCardInfo::_tmpCostMaterial);
    fields.Required("_enhancePanel", &UIBuildingCardInfo::_enhancePanel);
    fields.Handler("OnClickUpgrade", &UIBuildingCardInfo::OnClickUpgrade);
    fields.Handler("OnEquipClick", &UIBuildingCardInfo::OnEquipClick);
    fields.Handler("OnUnEquipClick", &UIBuildingCardInfo::OnUnEquipClick);
}

void UIBuildingCardInfo::Open(VelBuildingId id, int level) {
    UIManager::ShowPopup(EnumName(VelPopupName::BuildingCardInfo), Param{.Id = id, .Level = level});
}

void UIBuildingCardInfo::Setup() {
    _buildingIcon->Setup(_param.Id, _param.Level);
    const ConfigNameDescriptionRecord& texts = CardData::Texts(_param.Id);
    _tmpName->SetText(texts.Name);
    _tmpDescription->SetText(texts.Description);
    ShowPrice();

    // Exactly one of the two buttons shows. The answer comes from the saved data at each redraw,
    // not from `_param`.
    const bool isEquipped = CardData::Saved().IsBuildingEquipped(_param.Id);
    _btnUnequip->GetObject().SetActive(isEquipped);
    _btnEquip->GetObject().SetActive(!isEquipped);
    ShowStats();
}

void UIBuildingCardInfo::OnClickUpgrade() {
    // The level test comes first, so at the last level no upgrade is even tried. If the upgrade is
    // refused, the popup stays as it was.
    if (!HasNextLevel() || !CardData::Saved().UpgradeBuildingCard(_param.Id)) return;
    // `_param` holds its own copy of the level, so it has to follow the saved card by hand.
    // Without this step, a card raised from 3 to 4 would still show the stats and price of level
    // 3.
    ++_param.Level;
    Setup();
}

void UIBuildingCardInfo::OnEquipClick() {
    // The task is not awaited, so this popup closes without waiting for the player to answer a
    // swap in a full deck.
    if (const auto deck = OpenDeck()) deck->EquipBuilding(_param.Id);
    Hide();
}

void UIBuildingCardInfo::OnUnEquipClick() {
    if (const auto deck = OpenDeck()) deck->UnEquipBuilding(_param.Id);
    Hide();
}

void UIBuildingCardInfo::OnShowing() {
    UIPopup::OnShowing();
    _param = RequireParameter<Param>();
    Setup();
}

void UIBuildingCardInfo::OnHiding() {
    UIPopup::OnHiding();
    // Redraws the page however the popup was closed, so that a level gained here also shows on the
    // cards behind it.
    if (const auto deck = OpenDeck()) deck->Setup();
}

bool UIBuildingCardInfo::HasNextLevel() const {
    // The last level is wherever the table's rows end; there is no constant for it. At level 3
    // this asks for a row for level 4.
    return ConfigManager::BuildingLevel().GetByIdAndLevel(_param.Id, TruncateToInt(_param.Level + 1.0)) !=
           nullptr;
}

void UIBuildingCardInfo::ShowPrice() {
    // The price of an upgrade stands in the row of the current level, and the next row only proves
    // that there is a level to reach. Going from 3 to 4 costs what row 3 says, provided that row 4
    // exists. If either is missing, the button and the panel hide and the cost texts are left
    // alone.
    const ConfigBuildingCostLevelRecord* price =
        ConfigManager::BuildingLevel().GetByIdAndLevel(_param.Id, _param.Level);
    const bool isForSale = price && HasNextLevel();
    _btnEnhance->GetObject().SetActive(isForSale);
    _enhancePanel->SetActive(isForSale);
    if (!isForSale) return;

    const VelBuildingMaterialId material = VelUtils::GetMaterialTypeByBuilding(price->BuildingType);
    _iconCostMaterial->SetSprite(WenResourceManager::Instance()->GetCommonIcon(EnumName(material)));
    // Both costs take the price first and then what the player has of it.
    _tmpCostMaterial->Setup(price->CostMaterial, CardData::Saved().GetMatCount(material));
    _tmpCostDola->Setup(price->CostGold, PlayerDataManager::Instance()->Gold().Value());
}

void UIBuildingCardInfo::ShowStats() {
    const auto stats = VelUtils::GetBuildingLevelUpInfo(_param.Id, _param.Level, kShownStar);
    // One line is made for each stat, and both are then paired by index, so the generator must not
    // hand back more lines than it was asked for.
    const auto lines = _listItemGenerator->Setup<UIBuildingStat>(static_cast<int>(stats.size()));
    for (size_t i = 0; i < lines.size(); ++i) lines[i]->Setup(stats[i]);
}
