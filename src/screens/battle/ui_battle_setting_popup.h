// The pause menu of a battle: it switches the sound and offers to quit.
#pragma once

#include "ui/popup/ui_popup.h"

class BexToggle;

/// Pauses from its show to the end of its hide. Neither it nor its question outlives the battle.
class UIBattleSettingPopup : public UIPopup {
public:
    struct Param {
        Ref<UIPopup> BattlePopup;  // the HUD, which quitting closes
    };

    static void Describe(Fields<UIBattleSettingPopup>& fields);

    void RefreshSound();
    /// Switches effects and music together.
    void OnBtnSoundClick();
    void OnBtnHomeClick();

private:
    void OnShowing() override;
    void OnHiding() override;
    void OnHidden() override;

    void OnBattleEnd() { Hide(true); }
    void OnAnswer(bool quits);

    Ref<BexToggle> _bexTglSoundOn;
    Ref<BexToggle> _bexTglSoundOff;
    Param _param;
    bool _isAsking = false;  // from the request for the quit question to its answer
};
