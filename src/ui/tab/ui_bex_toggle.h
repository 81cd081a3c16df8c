// Alternative looks of one place on a screen, of which at most one is shown.
#pragma once

#include "foundation/toggle/bex_toggle.h"

class UIBexToggle : public BexToggle {
protected:
    void OnCreate() override;
};

class UIBexToggleGroup : public BexToggleGroup {
public:
    Ref<UIBexToggle> Current() const { return BexToggleGroup::Current().As<UIBexToggle>(); }
};

class UIBexToggleEffect : public BexToggleEffect {};
