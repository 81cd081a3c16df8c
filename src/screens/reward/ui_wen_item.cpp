/*
 * Shows one reward entry in one of four looks. Setup stores the entry, shows the toggle for its
 * type and fills the views that belong to it. Equipment and buildings go to item components of
 * their own, while the other types get an icon and a number. The click handler works from the
 * stored entry, so it depends on an earlier Setup.
 */
#include "screens/reward/ui_wen_item.h"

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "foundation/toggle/bex_toggle.h"
#include "foundation/utils/numbers.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/rules/vel_utils.h"
#include "screens/deck/ui_building_icon.h"
#include "screens/equipment/ui_equipment_item.h"
#include "screens/equipment/ui_equipment_item_info_popup.h"
#include "ui/ui_manager.h"

namespace {

/// Throws for an id that does not read.
EquipItemPtr EquipmentOf(const VelItemInfo& entry) {
    // Makes a new object on each call, so the cell and the details popup do not share one.
    return std::make_shared<EquipItemInfo>(VelUtils::GetEquipInfoFromFullId(entry.Id).value());
}

}  // namespace

void UIWenItem::Describe(Fields<UIWenItem>& fields) {
    fields.Required("_bexTglNormal", &UIWenItem::_bexTglNormal);
    fields.Required("_bexTglEquipment", &UIWenItem::_bexTglEquipment);
    fields.Required("_bexTglBuilding", &UIWenItem::_bexTglBuilding);
    fields.Required("_bexTglMaterialBuilding", &UIWenItem::_bexTglMaterialBuilding);
    fields.Required("_imgNormalIcon", &UIWenItem::_imgNormalIcon);
    // Unlike its neighbours, this key lacks the member's leading underscore.
    fields.Required("imgMaterialBuilding", &UIWenItem::_imgMaterialBuilding);
    fields.Required("_txtNormalQuatity", &UIWenItem::_txtNormalQuatity);
    fields.Required("_txtMaterialQuantity", &UIWenItem::_txtMaterialQuantity);
    fields.Required("_uiEquipItem", &UIWenItem::_uiEquipItem);
    fields.Required("_uiBuildingItem", &UIWenItem::_uiBuildingItem);
    fields.Handler("OnBtnEquipItemClick", &UIWenItem::OnBtnEquipItemClick);
}

void UIWenItem::Setup(const VelItemInfo& itemInfo) {
    // Stored before the switch because ShowAmount reads the copy, not the argument. The copy also
    // keeps the click handler independent of the caller's list.
    _info = itemInfo;
    switch (_info.Type) {
        case ItemType::MaterialBuilding:
            return ShowAmount(*_bexTglMaterialBuilding, *_imgMaterialBuilding, *_txtMaterialQuantity);
        case ItemType::Building:
            _bexTglBuilding->Show();
            // The id has to be the name of a VelBuildingId, or value() throws.
            return _uiBuildingItem->Setup(EnumFromName<VelBuildingId>(_info.Id).value(), 1);
        case ItemType::Equipment: _bexTglEquipment->Show(); return _uiEquipItem->Setup(EquipmentOf(_info));
        // A type without a case of its own lands here, and its id then serves as the icon's key.
        default: return ShowAmount(*_bexTglNormal, *_imgNormalIcon, *_txtNormalQuatity);
    }
}

void UIWenItem::ShowAmount(BexToggle& look, Image& icon, CanvasText& quantity) const {
    look.Show();
    icon.SetSprite(WenResourceManager::Instance()->GetCommonIcon(_info.Id));
    quantity.SetText(NumberText(_info.Quantity));
}

void UIWenItem::OnBtnEquipItemClick() {
    // The parameter is built before the call, so an id that does not read as equipment throws and
    // no popup opens.
    UIManager::ShowPopup(EnumName(VelPopupName::EquipmentItemInfo),
                         UIEquipmentItemInfoPopup::Param{.Info = EquipmentOf(_info)});
}
