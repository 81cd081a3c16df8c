// One line of a card's details: a stat, its value, and what the next level adds.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/text/text_layout.h"

class Image;
class Label;
struct BuildingStatInfo;

struct TextOutline {
    Color color = kInk;
    float ems = 0;
};

struct StatColorModel {
    TextGradient ColorGradient;
    TextOutline MaterialOutline;
};

class UIBuildingStat : public Component {
public:
    static void Describe(Fields<UIBuildingStat>& fields);

    /// Every second line of a list shows its background.
    void Setup(const BuildingStatInfo& info);

    void SetupColorTextName(TextGradient gradient, TextOutline outline);
    void SetupColorTextBonus(TextGradient gradient, TextOutline outline);
    void SetupColorTextNextBonus(TextGradient gradient, TextOutline outline);

private:
    Ref<Image> _imgBg;
    Ref<Label> _tmpStatName;
    Ref<Label> _tmpStatBonus;
    Ref<Label> _tmpNextBonus;
};
