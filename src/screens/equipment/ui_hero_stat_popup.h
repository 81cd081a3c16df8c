// "HeroStat": the hero's attack and critical hits with what he wears now.
#pragma once

#include "ui/popup/ui_popup.h"

class CanvasText;

class UIHeroStatPopup : public UIPopup {
public:
    static void Describe(Fields<UIHeroStatPopup>& fields);

    void RefreshUI();

private:
    void OnShowing() override;

    Ref<CanvasText> _txtBaseAtk;
    Ref<CanvasText> _txtCritRate;
    Ref<CanvasText> _txtCritDamage;
    Ref<CanvasText> _txtAtkSpeedBonus;  // nothing writes it
};
