/*
 * Lays a flat list of items out in rows of equal length. A derived class fills `_lstInfos` and
 * calls `ShowItems`; the recycling list then asks `OnGetRowByIndex` for rows, and each row fetches
 * its own items back through `GetInfoByIndex`.
 */
#include "screens/equipment/ui_equipment_grid.h"

#include "engine/canvas/recycling_list.h"

void UIEquipmentGridRow::Describe(Fields<UIEquipmentGridRow>& fields) {
    fields.Required("_uiPanel", &UIEquipmentGridRow::_uiPanel);
    fields.Required("_lstItems", &UIEquipmentGridRow::_lstItems);
}

void UIEquipmentGridRow::Setup(int rowIndex) {
    // With 4 cells to a row, row 2 starts at item 8.
    int index = rowIndex * ItemCount();
    for (const Ref<UIEquipmentCell> cell : _lstItems) {
        const EquipItemPtr info = _uiPanel->GetInfoByIndex(index++);
        // Rows are reused, so a cell hidden for a short last row has to be switched on again here.
        cell->GetObject().SetActive(info != nullptr);
        if (info) cell->Setup(info);
    }
}

void UIEquipmentGrid::Describe(Fields<UIEquipmentGrid>& fields) {
    fields.Required("_scroll", &UIEquipmentGrid::_scroll);
    fields.Required("_rowTemplate", &UIEquipmentGrid::_rowTemplate);
    fields.Required("_objEmpty", &UIEquipmentGrid::_objEmpty);
}

void UIEquipmentGrid::Init() {
    if (std::exchange(_isInit, true)) return;
    _scroll->Init(0, this, &UIEquipmentGrid::OnGetRowByIndex);
}

EquipItemPtr UIEquipmentGrid::GetInfoByIndex(int index) const {
    return index >= 0 && index < std::ssize(_lstInfos) ? _lstInfos[index] : nullptr;
}

Ref<SceneObject> UIEquipmentGrid::OnGetRowByIndex(RecyclingList& list, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= _rowCount) return nullptr;
    const Ref<SceneObject> row = list.NewRow(_rowTemplate->GetObject().Name());
    row->GetComponent<UIEquipmentGridRow>()->Setup(rowIndex);
    return row;
}

void UIEquipmentGrid::ShowItems() {
    Init();
    _objEmpty->SetActive(_lstInfos.empty());
    const int capacity = _rowTemplate->ItemCount();
    // Rounds up: 9 items in rows of 4 give (9 + 3) / 4 = 3 rows, and no items give 0. The template
    // needs at least one cell, or this divides by zero. The count is set before the list is
    // touched, because `OnGetRowByIndex` checks against it.
    _rowCount = (static_cast<int>(_lstInfos.size()) + capacity - 1) / capacity;
    if (_rowCount == _scroll->RowCount()) return _scroll->RefreshRows();
    _scroll->ResetScroll();
    _scroll->SetRowCount(_rowCount);
}
