// A drop-down that chooses one type of equipment, or all of them.
#pragma once

#include "engine/core/scene_object.h"
#include "gamedata/define/enums.h"

class BexToggle;
class Image;
class ListItemGenerator;

class UIEquipmentFilterPanel : public Component {
public:
    static void Describe(Fields<UIEquipmentFilterPanel>& fields);

    /// `None` stands for all types.
    EquipmentType CurType() const { return _curType; }
    /// Also closes the drop-down.
    void Select(EquipmentType type);
    void OnBtnAllClick() { Select(EquipmentType::None); }

    void Show();
    void Hide();

    /// Raised by every choice, and once when the panel is created.
    Event<> OnFilterChange;

private:
    void OnCreate() override;

    Ref<BexToggle> _bexTglCurAll;
    Ref<BexToggle> _bexTglCurIcon;
    Ref<Image> _imgIcon;
    Ref<ListItemGenerator> _uiLst;
    Ref<SceneObject> _transBubble;
    EquipmentType _curType = EquipmentType::None;
};

class UIEquipmentFilterItem : public Component {
public:
    static void Describe(Fields<UIEquipmentFilterItem>& fields);

    void Setup(EquipmentType type);
    void OnBtnClick() { _uiPanel->Select(_type); }

private:
    Ref<UIEquipmentFilterPanel> _uiPanel;
    Ref<Image> _imgTypeIcon;
    EquipmentType _type = EquipmentType::None;
};
