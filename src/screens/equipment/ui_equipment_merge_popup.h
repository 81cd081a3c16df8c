// "EquipmentMerge": the player picks a base item and two copies of it, which it eats to gain a rarity.
#pragma once

#include "gamedata/rules/items.h"
#include "ui/popup/ui_popup.h"

class BexToggle;
class Button;
class CanvasText;
class UIEquipmentItem;
class UIEquipmentMergePickPanel;
class UIEquipmentMergePopup;

/// What the base would become.
class UIEquipmentMergeUpgradeInfo : public Component {
public:
    static void Describe(Fields<UIEquipmentMergeUpgradeInfo>& fields);

    /// Hides while there is no base.
    void Setup();
    void OnBtnClick();

private:
    Ref<UIEquipmentMergePopup> _uiPopup;
    Ref<UIEquipmentItem> _upgradeItem;
    Ref<CanvasText> _txtAtkBonus;  // nothing writes it
    EquipItemPtr _upgradeInfo;
};

class UIEquipmentMergePopup : public UIPopup {
public:
    static void Describe(Fields<UIEquipmentMergePopup>& fields);

    /// The base, or null.
    const EquipItemPtr& CurInfo() const { return _curInfo; }
    bool IsFood(const EquipItemPtr& info) const;

    /// The first pick is the base and later ones are its food. A second pick of an item lets it go, and
    /// with the base goes the food.
    void PickAItem(const EquipItemPtr& info);
    void Refresh();
    /// Does nothing until all the food is chosen.
    void OnBtnMergeClick();

private:
    void OnShowing() override;
    void OnHiding() override;

    bool HasAllFood() const;
    void StartOver(EquipItemPtr base = nullptr);
    void ShowBase();

    Ref<UIEquipmentItem> _curItem;
    Ref<UIEquipmentMergeUpgradeInfo> _upgradeInfo;
    Ref<UIEquipmentMergePickPanel> _pickPanel;
    Ref<SceneObject> _objFoodContainer;
    std::vector<Ref<UIEquipmentItem>> _lstFoodItems;
    Ref<BexToggle> _bexTglWarningText;
    Ref<BexToggle> _bexTglInfo;
    Ref<CanvasText> _txtName;
    Ref<CanvasText> _txtBonusAtk;
    Ref<CanvasText> _txtBonusHP;
    Ref<Button> _btnMerge;

    EquipItemPtr _curInfo;
    std::vector<EquipItemPtr> _lstFood;  // in the order chosen
};
