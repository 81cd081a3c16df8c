// The rarity tag and the perk rows of an item's details.
#pragma once

#include "engine/core/scene_object.h"
#include "gamedata/define/enums.h"

class CanvasText;
class Image;
struct ConfigEquipmentRecord;

class UIEquipmentRarityTag : public Component {
public:
    static void Describe(Fields<UIEquipmentRarityTag>& fields);

    void Setup(EquipmentRarity rarity);

private:
    Ref<Image> _imgBg;
    Ref<CanvasText> _txtRarity;
    std::vector<Color> _lstTextColors;  // by rarity
};

class UIEquipmentInfoPerk : public Component {
public:
    static void Describe(Fields<UIEquipmentInfoPerk>& fields);

    /// Shows the first bonus that the item gains at exactly that rarity, or no text if it gains none.
    void Setup(const ConfigEquipmentRecord& record, EquipmentRarity rarity, bool isUnlock);

private:
    Ref<SceneObject> _objLock;
    Ref<Image> _imgLock;
    Ref<CanvasText> _txtStat;
    Ref<CanvasText> _txtBonus;
    Ref<Image> _imgBg;
    std::vector<Color> _lstBgColors;  // for odd rarities, then for even ones
};
