/*
 * Shows rewards in rows supplied on demand. OnShowing connects the list, stores the parameter and
 * derives the row count. The list asks GetItemByIndex for a row, and that row fetches its entries
 * back from the popup by their index in the whole list.
 */
#include "screens/menu/ui_reward_popup.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/recycling_list.h"
#include "foundation/audio/audio_manager.h"
#include "screens/reward/ui_wen_item.h"

void UIRewardPopup::Describe(Fields<UIRewardPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_scroll", &UIRewardPopup::_scroll);
    fields.Required("_rowTemplate", &UIRewardPopup::_rowTemplate);
    fields.Optional("_sfxShow", &UIRewardPopup::_sfxShow);
}

void UIRewardPopup::Init() {
    if (!std::exchange(_isInit, true)) _scroll->Init(0, this, &UIRewardPopup::GetItemByIndex);
}

Ref<SceneObject> UIRewardPopup::GetItemByIndex(RecyclingList& list, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= _rowCount) return {};
    const Ref<SceneObject> row = list.NewRow(_rowTemplate->GetObject().Name());
    row->GetComponent<UIRewardRow>()->Setup(rowIndex);
    return row;
}

const VelItemInfo* UIRewardPopup::GetInfoByIndex(int index) const {
    return index >= 0 && index < TotalInfoCount() ? &_param.LstInfos[index] : nullptr;
}

void UIRewardPopup::OnShowing() {
    Init();
    UIPopup::OnShowing();
    _param = RequireParameter<Param>();
    const int capacity = _rowTemplate->ItemCount();
    // Rounds up: 7 entries at 3 to a row give (7 + 2) / 3 = 3 rows. A template without cells gives
    // no rows instead of a division by zero.
    _rowCount = capacity > 0 ? (TotalInfoCount() + capacity - 1) / capacity : 0;
    // The same count can still mean other entries, so the rows are refreshed; only a new count
    // also resets the scroll.
    if (_rowCount == _scroll->RowCount()) {
        _scroll->RefreshRows();
    } else {
        _scroll->SetRowCount(_rowCount);
        _scroll->ResetScroll();
    }
    AudioManager::Instance()->PlaySFX(EnumName(_sfxShow));
}

void UIRewardRow::Describe(Fields<UIRewardRow>& fields) {
    fields.Base<Component>();
    fields.Required("_uiPopup", &UIRewardRow::_uiPopup);
    fields.Required("_lstItems", &UIRewardRow::_lstItems);
    fields.Required("_gridLayoutGroup", &UIRewardRow::_gridLayoutGroup);
}

void UIRewardRow::Setup(int rowIndex) {
    // Compares with the whole list, not this row, so a short last row still lines up on the left
    // with those above.
    const bool isOneOfMany = ItemCount() < _uiPopup->TotalInfoCount();
    _gridLayoutGroup->SetChildAlignment(isOneOfMany ? Alignment::MiddleLeft : Alignment::MiddleCenter);
    for (int i = 0; i < ItemCount(); ++i) {
        // With 3 cells, row 2 starts at entry 6; of 7 entries it shows one, and the other two
        // cells get null.
        const VelItemInfo* info = _uiPopup->GetInfoByIndex(rowIndex * ItemCount() + i);
        _lstItems[i]->GetObject().SetActive(info != nullptr);
        if (info) _lstItems[i]->Setup(*info);
    }
}
