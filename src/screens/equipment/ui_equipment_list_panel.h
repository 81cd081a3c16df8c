// The equipment screen's grid of everything that is owned and not worn.
#pragma once

#include "screens/equipment/ui_equipment_grid.h"

class CanvasText;
class UIEquipmentPopup;

class UIEquipmentListPanel : public UIEquipmentGrid {
public:
    NAMED_MEMBER_ENUM(SortType, Rarity, Level, Type);

    static void Describe(Fields<UIEquipmentListPanel>& fields);

    void Setup();

    // Each lists the items anew, so that equal ones are in the order they were got. None redraws.
    void Sort();
    /// Rarest first.
    void ShortByRarity();
    /// Highest first.
    void ShortByLevel();
    /// In the order of the slots.
    void ShortByType();

    /// Moves on to the next order.
    void OnBtnSortClick();
    /// Opens the first item, if there is one.
    void OnTutorialTapItem();

private:
    void ListBy(int (*key)(const EquipItemInfo&));

    Ref<UIEquipmentPopup> _uiPopup;
    Ref<CanvasText> _txtSortType;
    SortType _sortType = SortType::Rarity;
};

class UIEquipmentListPanelRow : public UIEquipmentGridRow {};
