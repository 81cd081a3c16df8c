/*
 * Runs the type filter. On creation the panel makes a cell for each type, and a click on a cell
 * comes back to the panel's `Select`. That is the one place where the choice changes: it stores
 * the type, updates the display, tells the listeners and closes the bubble.
 */
#include "screens/equipment/ui_equipment_filter_panel.h"

#include "engine/canvas/image.h"
#include "foundation/layout/list_item_generator.h"
#include "foundation/toggle/bex_toggle.h"
#include "gamedata/assets/wen_resource_manager.h"

void UIEquipmentFilterPanel::Describe(Fields<UIEquipmentFilterPanel>& fields) {
    fields.Required("_bexTglCurAll", &UIEquipmentFilterPanel::_bexTglCurAll);
    fields.Required("_bexTglCurIcon", &UIEquipmentFilterPanel::_bexTglCurIcon);
    fields.Required("_imgIcon", &UIEquipmentFilterPanel::_imgIcon);
    fields.Required("_uiLst", &UIEquipmentFilterPanel::_uiLst);
    fields.Required("_transBubble", &UIEquipmentFilterPanel::_transBubble);
    fields.Optional("OnFilterChange", &UIEquipmentFilterPanel::OnFilterChange);
    fields.Handler("OnBtnAllClick", &UIEquipmentFilterPanel::OnBtnAllClick);
    fields.Handler("Show", &UIEquipmentFilterPanel::Show);
    fields.Handler("Hide", &UIEquipmentFilterPanel::Hide);
}

void UIEquipmentFilterPanel::OnCreate() {
    std::vector<EquipmentType> types = EnumValues<EquipmentType>();
    // `None` means all types here and has its own button, so it gets no cell.
    std::erase(types, EquipmentType::None);
    const auto cells = _uiLst->Setup<UIEquipmentFilterItem>(static_cast<int>(types.size()));
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(types[i]);
    // Going through `Select` also sets the first display and closes the bubble.
    Select(EquipmentType::None);
}

void UIEquipmentFilterPanel::Select(EquipmentType type) {
    // Stored before the event is raised, so that a listener that reads `CurType` gets the new
    // choice. Choosing the current type again is not filtered out and raises the event once more.
    _curType = type;
    if (type == EquipmentType::None) {
        _bexTglCurAll->Show();
    } else {
        _bexTglCurIcon->Show();
        _imgIcon->SetSprite(WenResourceManager::Instance()->GetEquipmentTypeIcon(type));
    }
    OnFilterChange.Invoke();
    Hide();
}

void UIEquipmentFilterPanel::Show() {
    _transBubble->SetActive(true);
}

void UIEquipmentFilterPanel::Hide() {
    _transBubble->SetActive(false);
}

void UIEquipmentFilterItem::Describe(Fields<UIEquipmentFilterItem>& fields) {
    fields.Required("_uiPanel", &UIEquipmentFilterItem::_uiPanel);
    fields.Required("_imgTypeIcon", &UIEquipmentFilterItem::_imgTypeIcon);
    fields.Handler("OnBtnClick", &UIEquipmentFilterItem::OnBtnClick);
}

void UIEquipmentFilterItem::Setup(EquipmentType type) {
    _type = type;
    // No icon is looked up for `None`, though the type is stored all the same.
    if (type != EquipmentType::None)
        _imgTypeIcon->SetSprite(WenResourceManager::Instance()->GetEquipmentTypeIcon(type));
}
