// The cell that shows one entry of a reward. Its template is "screens/reward/item".
#pragma once

#include "engine/core/scene_object.h"
#include "gamedata/rules/items.h"

class BexToggle;
class CanvasText;
class Image;
class UIBuildingIcon;
class UIEquipmentItem;

class UIWenItem : public Component {
public:
    static void Describe(Fields<UIWenItem>& fields);

    /// Takes the look of the entry's type: equipment, tower card, tower material, or icon and number.
    void Setup(const VelItemInfo& itemInfo);
    /// Opens the details of the equipment shown.
    void OnBtnEquipItemClick();

private:
    void ShowAmount(BexToggle& look, Image& icon, CanvasText& quantity) const;

    Ref<BexToggle> _bexTglNormal;
    Ref<BexToggle> _bexTglEquipment;
    Ref<BexToggle> _bexTglBuilding;
    Ref<BexToggle> _bexTglMaterialBuilding;
    Ref<Image> _imgNormalIcon;
    Ref<Image> _imgMaterialBuilding;
    Ref<CanvasText> _txtNormalQuatity;
    Ref<CanvasText> _txtMaterialQuantity;
    Ref<UIEquipmentItem> _uiEquipItem;
    Ref<UIBuildingIcon> _uiBuildingItem;
    VelItemInfo _info;
};
