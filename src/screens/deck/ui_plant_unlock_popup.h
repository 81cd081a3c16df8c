// Introduces a tower by its name and description. No popup name leads to it.
#pragma once

#include "gamedata/define/enums.h"
#include "ui/popup/ui_popup.h"

class Image;
class Label;

class UIPlantUnlockPopup : public UIPopup {
public:
    struct Param {
        VelBuildingId BuildingId = VelBuildingId::None;
    };

    static void Describe(Fields<UIPlantUnlockPopup>& fields);

private:
    void OnShowing() override;

    Ref<Image> _icon;  // not read
    Ref<Label> _tmpName;
    Ref<Label> _tmpDescription;
    Param _param;
};
