// "EquipmentItemInfo": one item's numbers and perks and, when the player owns it, what can be done with it.
#pragma once

#include <functional>

#include "gamedata/rules/items.h"
#include "ui/popup/ui_popup.h"

class BexToggle;
class Button;
class CanvasText;
class Image;
class ListItemGenerator;
class UIEquipmentItem;
class UIEquipmentRarityTag;
class UITextCost;
struct ConfigEquipmentLevelRecord;

class UIEquipmentItemInfoPopup : public UIPopup {
public:
    struct Param {
        /// Without a uid it is a preview.
        EquipItemPtr Info;
        /// Called after each change that the popup makes.
        std::function<void()> OnChange = {};
    };

    static void Describe(Fields<UIEquipmentItemInfoPopup>& fields);

    void Refresh();
    void OnEnhanceMatChange(double old, double value);

    // These leave an item alone that the player does not own, or no longer does.
    void OnBtnEnhanceClick();
    void OnBtnEquipClick();
    void OnBtnRemoveClick();

    void OnBtnQuickEnhanceClick() {}
    /// A developer's shortcut.
    void OnBtnAddEnhanceMatClick();

private:
    void OnShowing() override;
    void OnHiding() override;

    const EquipItemInfo& Item() const { return *_param.Info; }
    bool IsOwned() const;
    /// Null at the top level.
    const ConfigEquipmentLevelRecord* NextLevel() const;

    void ShowActions();
    void ShowCost();
    void ShowPerks();
    void ReportChange();

    Ref<Image> _imgTitle;
    Ref<CanvasText> _txtName;
    Ref<CanvasText> _txtDescription;
    Ref<CanvasText> _txtAtk;
    Ref<CanvasText> _txtHP;
    Ref<CanvasText> _txtType;
    Ref<SceneObject> _statAtk;
    Ref<SceneObject> _statHP;
    Ref<UIEquipmentItem> _uiItem;
    Ref<UIEquipmentRarityTag> _uiTag;
    Ref<ListItemGenerator> _uiLstPerks;
    Ref<BexToggle> _bexTglMaxLevel;
    Ref<BexToggle> _bexTglEnhanceCost;
    Ref<UITextCost> _txtEnhanceCost;
    Ref<SceneObject> _objBtnContainer;
    Ref<BexToggle> _bexTglBtnEquip;
    Ref<BexToggle> _bexTglBtnRemove;
    Ref<Button> _btnEquip;
    Param _param;
};
