// "Equipment": the home page with what the hero wears, what that adds up to, and the spare items.
#pragma once

#include "screens/equipment/ui_equipment_grid.h"
#include "ui/popup/ui_popup.h"

class CanvasText;
class SkeletonGraphic;
class UIEquipmentItem;
class UIEquipmentListPanel;
class UIEquipmentPopup;

/// An item of the player's, with a badge while it can be enhanced. A tap opens its details.
class UIOwnedEquipmentCell : public UIEquipmentCell {
public:
    static void Describe(Fields<UIOwnedEquipmentCell>& fields);

    /// Null leaves the cell empty.
    void Setup(const EquipItemPtr& info) override;
    void OnBtnClick();

private:
    Ref<UIEquipmentPopup> _uiPopup;
    Ref<UIEquipmentItem> _uiItem;
    Ref<SceneObject> _notiUpgrade;
    EquipItemPtr _equipInfo;
};

class UIEquipmentSlot : public UIOwnedEquipmentCell {};
class UIEquipmentListPanelItem : public UIOwnedEquipmentCell {};

class UIEquipmentPopup : public UIPopup {
public:
    static void Describe(Fields<UIEquipmentPopup>& fields);

    void Refresh();
    /// This screen follows what is changed there. Does nothing for null.
    void OpenDetails(const EquipItemPtr& info);

    void OnBtnMergeClick();
    void OnBtnHeroStatClick();
    void OnTutorialTapItem();
    /// A developer's shortcut.
    void OnBtnCheatClick();

private:
    void OnShowing() override;
    void OnHiding() override;

    std::vector<Ref<UIEquipmentSlot>> _lstSlots;  // in the order of the loadout
    Ref<UIEquipmentListPanel> _lstEquipmentPanel;
    Ref<SkeletonGraphic> _hero;
    Ref<CanvasText> _txtBonusAtk;
    Ref<CanvasText> _txtHP;
    // A template may name these, but nothing writes them.
    Ref<CanvasText> _txtCrit;
    Ref<CanvasText> _txtCritDMG;
    Ref<CanvasText> _txtAtkSpeed;
};
