/*
 * Shows one card for each ability on offer and applies the one the player picks. The popup reads
 * the offer from its parameter and fills the cards, each card remembers its row, and a click hands
 * that row back to Pick. Pick routes it to the towers or to the hero and then closes the popup.
 */
#include "screens/battle/ui_ability_drop_popup.h"

#include "battle/flow/battle_manager.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/layout/list_item_generator.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/battle_tables.h"

namespace {

// Decides both who receives the ability and how its icon is looked up, so a new tower ability type
// has to be added here.
bool IsForTowers(AbilityType type) {
    return type == AbilityType::TowerProjectile || type == AbilityType::TowerDMG ||
           type == AbilityType::TowerMaxLevel;
}

}  // namespace

void UIAbilityDropPopup::Describe(Fields<UIAbilityDropPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_uiLst", &UIAbilityDropPopup::_uiLst);
    fields.Optional("_sfxShow", &UIAbilityDropPopup::_sfxShow);
}

void UIAbilityDropPopup::OnShowing() {
    UIPopup::OnShowing();
    const auto& abilities = RequireParameter<Param>().Abilities;
    const auto cards = _uiLst->Setup<UIAbilityDropItem>(static_cast<int>(abilities.size()));
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->Setup(*abilities[i]);
    AudioManager::Instance()->PlaySFX(EnumName(_sfxShow));
}

void UIAbilityDropPopup::Pick(const ConfigAbilityRecord& record) {
    BattleManager& battle = *BattleManager::Instance();
    // The ability is applied before the popup closes, while the battle is still paused.
    IsForTowers(record.Type) ? battle.AddAbilityTower(record) : battle.AddAbilityHero(record);
    OnCloseClick();
}

void UIAbilityDropItem::Describe(Fields<UIAbilityDropItem>& fields) {
    fields.Required("_popup", &UIAbilityDropItem::_popup);
    fields.Required("_imgBg", &UIAbilityDropItem::_imgBg);
    fields.Required("_imgTag", &UIAbilityDropItem::_imgTag);
    fields.Required("_imgIcon", &UIAbilityDropItem::_imgIcon);
    fields.Required("_txtName", &UIAbilityDropItem::_txtName);
    fields.Required("_txtRarity", &UIAbilityDropItem::_txtRarity);
    fields.Required("_txtDescription", &UIAbilityDropItem::_txtDescription);
    fields.Optional("_lstRarityBg", &UIAbilityDropItem::_lstRarityBg);
    fields.Optional("_lstRarityTag", &UIAbilityDropItem::_lstRarityTag);
    fields.Optional("_lstRarityColor", &UIAbilityDropItem::_lstRarityColor);
    fields.Handler("OnBtnClick", &UIAbilityDropItem::OnBtnClick);
}

void UIAbilityDropItem::Setup(const ConfigAbilityRecord& record) {
    _record = &record;
    // The rarity's numeric value is the index into all three lists. Each list needs an entry for
    // every rarity that can be offered, because at() throws when the index is past the end.
    const auto rarity = static_cast<size_t>(record.Rarity);
    _imgBg->SetSprite(_lstRarityBg.at(rarity));
    _imgTag->SetSprite(_lstRarityTag.at(rarity));
    _txtRarity->SetText(std::string(EnumName(record.Rarity)));
    _txtRarity->SetColor(_lstRarityColor.at(rarity));

    // A tower ability has an icon of its own, found by its id. Hero abilities of one type share an
    // icon, found by the type's name.
    const std::string iconKey = IsForTowers(record.Type) ? record.Id : std::string(EnumName(record.Type));
    _imgIcon->SetSprite(WenResourceManager::Instance()->GetAbilityIcon(iconKey));
    _txtName->SetText(record.Name);
    _txtDescription->SetText(record.Description);
}
