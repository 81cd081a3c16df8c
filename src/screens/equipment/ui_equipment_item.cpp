/*
 * Draws a piece of equipment from three sources: the item itself, its catalogue row and the
 * player's loadout. `UIEquipmentItem` passes rarity and type on to two small components, each of
 * which remembers what it was given. What is drawn is a snapshot, so a cell must be set up again
 * after its item is enhanced, equipped or removed.
 */
#include "screens/equipment/ui_equipment_item.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_equipment.h"
#include "screens/equipment/equipment_lookups.h"

void UIEquipmentRarity::Describe(Fields<UIEquipmentRarity>& fields) {
    fields.Required("_imgBg", &UIEquipmentRarity::_imgBg);
}

void UIEquipmentRarity::Setup(EquipmentRarity rarity) {
    _rarity = rarity;
    _imgBg->SetSprite(WenResourceManager::Instance()->GetEquipmentRarityBg(rarity));
}

void UIEquipmentType::Describe(Fields<UIEquipmentType>& fields) {
    fields.Required("_img", &UIEquipmentType::_img);
}

void UIEquipmentType::Setup(EquipmentType type) {
    _type = type;
    _img->SetSprite(WenResourceManager::Instance()->GetEquipmentTypeIcon(type));
}

void UIEquipmentItem::Describe(Fields<UIEquipmentItem>& fields) {
    fields.Required("_icon", &UIEquipmentItem::_icon);
    fields.Required("_txtLevel", &UIEquipmentItem::_txtLevel);
    fields.Required("_uiRarity", &UIEquipmentItem::_uiRarity);
    fields.Required("_uiType", &UIEquipmentItem::_uiType);
    fields.Required("_objEquipped", &UIEquipmentItem::_objEquipped);
    fields.Optional("_showEquipped", &UIEquipmentItem::_showEquipped);
}

// The item must not be null, as it is read at once; `ShowOrHide` is the way in for one that may
// be.
void UIEquipmentItem::Setup(EquipItemPtr info) {
    _info = std::move(info);
    _icon->SetSprite(WenResourceManager::Instance()->GetEquipmentIcon(_info->Id, _info->Rarity));
    _txtLevel->SetText(fmt::format("Level {}", _info->Level));
    _uiRarity->Setup(_info->Rarity);
    // The type is taken from the catalogue, so an id without a row there throws at this point.
    _uiType->Setup(Gear::RowOf(*_info).Type);
    // An item without a `Uid` is never looked up in the loadout, and a cell with `_showEquipped`
    // off never shows the badge.
    _objEquipped->SetActive(_showEquipped && !_info->Uid.empty() && Gear::Loadout().IsEquipped(_info->Uid));
}

void UIEquipmentItem::ShowOrHide(const EquipItemPtr& info) {
    GetObject().SetActive(info != nullptr);
    if (info) Setup(info);
}
