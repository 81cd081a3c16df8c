// A tower card's picture and level, and the ground that the tower takes.
#pragma once

#include "engine/core/scene_object.h"
#include "gamedata/define/enums.h"

class Image;
class Label;

class UIBuildingIcon : public Component {
public:
    static void Describe(Fields<UIBuildingIcon>& fields);

    virtual void Setup(VelBuildingId id, int level);

protected:
    Ref<Image> _icon;

private:
    Ref<Label> _txtLevel;
    Ref<Image> _iconSize;  // optional
};
