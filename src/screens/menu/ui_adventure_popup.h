// The page that names the next stage and starts it for energy.
#pragma once

#include "ui/popup/ui_popup.h"

class Label;

class UIAdventurePopup : public UIPopup {
public:
    static constexpr int kEnergyCost = 5;

    static void Describe(Fields<UIAdventurePopup>& fields);

    /// Refuses with a toast when there is no next stage or too little energy. Does nothing while the
    /// scene is changing.
    Task<> OnBtnStartClick();

private:
    void OnShowing() override;

    Ref<Label> _txtStage;
};
