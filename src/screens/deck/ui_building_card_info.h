// A card's details, where it is upgraded and put into or taken out of the deck.
#pragma once

#include "gamedata/define/enums.h"
#include "ui/popup/ui_popup.h"

class Button;
class Image;
class Label;
class ListItemGenerator;
class UIBuildingIcon;
class UITextCost;

class UIBuildingCardInfo : public UIPopup {
public:
    struct Param {
        VelBuildingId Id = VelBuildingId::None;
        int Level = 0;
    };

    static void Describe(Fields<UIBuildingCardInfo>& fields);

    static void Open(VelBuildingId id, int level);

    void Setup();
    /// Does nothing at the last level.
    void OnClickUpgrade();
    /// Both act through the deck's page, if that is open, and close this popup.
    void OnEquipClick();
    void OnUnEquipClick();

private:
    void OnShowing() override;
    void OnHiding() override;

    bool HasNextLevel() const;
    void ShowPrice();
    void ShowStats();

    Ref<ListItemGenerator> _listItemGenerator;
    Ref<Label> _tmpName;
    Ref<Label> _tmpDescription;
    Ref<UIBuildingIcon> _buildingIcon;
    Ref<Button> _btnEquip;
    Ref<Button> _btnEnhance;
    Ref<Button> _btnUnequip;
    Ref<Image> _iconCostMaterial;
    Ref<UITextCost> _tmpCostDola;
    Ref<UITextCost> _tmpCostMaterial;
    Ref<SceneObject> _enhancePanel;
    Param _param;
};
