// A price whose colour says whether the player can pay it.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

class Label;

class UITextCost : public Component {
public:
    static void Describe(Fields<UITextCost>& fields);

    void Setup(double cost, double balance);

private:
    Ref<Label> _txtCost;
    std::vector<Color> _lstColors;  // affordable, then not
    bool _isShowBalance = false;    // "balance/cost"
};
