// The choice of one ability when the hero gains a level, and the cards it is made from.
#pragma once

#include <vector>

#include "battle/flow/ability_offer.h"
#include "engine/render/sprite.h"
#include "gamedata/define/enums.h"
#include "ui/popup/ui_popup.h"

class CanvasText;
class Image;
class ListItemGenerator;

/// The battle manager opens it and stays paused until it has hidden.
class UIAbilityDropPopup : public UIPopup {
public:
    using Param = AbilityOffer;

    static void Describe(Fields<UIAbilityDropPopup>& fields);

    /// Gives the ability to the hero or to the towers, and closes.
    void Pick(const ConfigAbilityRecord& record);

private:
    void OnShowing() override;

    Ref<ListItemGenerator> _uiLst;
    SFXName _sfxShow = SFXName::sfx_choice_appear;
};

class UIAbilityDropItem : public Component {
public:
    static void Describe(Fields<UIAbilityDropItem>& fields);

    /// Keeps `record`, which is a row of the ability table.
    void Setup(const ConfigAbilityRecord& record);
    void OnBtnClick() { _popup->Pick(*_record); }

private:
    Ref<UIAbilityDropPopup> _popup;
    Ref<Image> _imgBg;
    Ref<Image> _imgTag;
    Ref<Image> _imgIcon;
    Ref<CanvasText> _txtName;
    Ref<CanvasText> _txtRarity;
    Ref<CanvasText> _txtDescription;
    // By `AbilityRarity`.
    std::vector<SpritePtr> _lstRarityBg;
    std::vector<SpritePtr> _lstRarityTag;
    std::vector<Color> _lstRarityColor;
    const ConfigAbilityRecord* _record = nullptr;
};
