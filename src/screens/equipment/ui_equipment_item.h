// The cell that shows one piece of equipment. Its template is "screens/equipment/item".
#pragma once

#include "engine/core/scene_object.h"
#include "gamedata/rules/items.h"

class CanvasText;
class Image;

/// A background in the colour of a rarity.
class UIEquipmentRarity : public Component {
public:
    static void Describe(Fields<UIEquipmentRarity>& fields);

    void Setup(EquipmentRarity rarity);
    EquipmentRarity Rarity() const { return _rarity; }

private:
    Ref<Image> _imgBg;
    EquipmentRarity _rarity{};
};

/// The glyph of the slot that an item is worn in.
class UIEquipmentType : public Component {
public:
    static void Describe(Fields<UIEquipmentType>& fields);

    void Setup(EquipmentType type);
    EquipmentType GetType() const { return _type; }

private:
    Ref<Image> _img;
    EquipmentType _type{};
};

class UIEquipmentItem : public Component {
public:
    static void Describe(Fields<UIEquipmentItem>& fields);

    /// The item need not be owned.
    void Setup(EquipItemPtr info);
    /// Switches the cell on with that item, or off for none.
    void ShowOrHide(const EquipItemPtr& info);
    const EquipItemPtr& Info() const { return _info; }

private:
    Ref<Image> _icon;
    Ref<CanvasText> _txtLevel;
    Ref<UIEquipmentRarity> _uiRarity;
    Ref<UIEquipmentType> _uiType;
    Ref<SceneObject> _objEquipped;
    bool _showEquipped = true;
    EquipItemPtr _info;
};
