// The merge screen's grid of what can be picked. Worn items are offered like any other.
#pragma once

#include "screens/equipment/ui_equipment_grid.h"

class UIEquipmentFilterPanel;
class UIEquipmentItem;
class UIEquipmentMergePopup;

class UIEquipmentMergePickPanel : public UIEquipmentGrid {
public:
    static void Describe(Fields<UIEquipmentMergePickPanel>& fields);

    /// Lists the base and then its copies. Without a base: whatever passes the filter and can gain a rarity.
    void Setup();

private:
    bool IsCandidate(const EquipItemInfo& item) const;

    Ref<UIEquipmentMergePopup> _uiPopup;
    Ref<UIEquipmentFilterPanel> _filterPanel;
};

class UIEquipmentMergePickRow : public UIEquipmentGridRow {};

class UIEquipmentMergePickItem : public UIEquipmentCell {
public:
    static void Describe(Fields<UIEquipmentMergePickItem>& fields);

    void Setup(const EquipItemPtr& info) override;
    void OnBtnClick();

private:
    Ref<UIEquipmentMergePopup> _uiPopup;
    Ref<UIEquipmentMergePickPanel> _uiPanel;  // nothing reads it
    Ref<UIEquipmentItem> _uiItem;
    Ref<SceneObject> _objCheck;
    EquipItemPtr _info;
};
