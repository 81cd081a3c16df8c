// The popups that end a battle: what was reached, the rewards, and the way on.
#pragma once

#include <vector>

#include "gamedata/rules/items.h"
#include "ui/popup/ui_popup.h"

class CanvasText;
class ListItemGenerator;

/// What a win and a defeat share.
class UIBattleResultPopup : public UIPopup {
public:
    struct Result {
        int Stage = 0;  // at 0 or less, closing stays in the scene
        int KillNum = 0;
        int WaveNum = 0;
        std::vector<VelItemInfo> ListReward;
    };

    static void Describe(Fields<UIBattleResultPopup>& fields);

    void Setup();
    /// Hides the list when there are no rewards.
    void SetupReward();

protected:
    /// Leaves the stage label at scale zero, for the template's show animation to bring in.
    void Present(SFXName sound, const Result& result, int wavesPassed);
    static void CloseHud();
    void LeaveForHome() const;

private:
    Ref<CanvasText> _tmpStage;
    Ref<CanvasText> _tmpKillNum;
    Ref<CanvasText> _tmpWaveNum;
    Ref<ListItemGenerator> _lstItemGen;
    Result _param;
    int _wavesPassed = 0;
};

class UIBattleWinPopup : public UIBattleResultPopup {
public:
    using Param = Result;

    void OnCloseClick() override;

private:
    void OnShowing() override;
};

class UIBattleDefeatPopup : public UIBattleResultPopup {
public:
    struct Param : Result {
        int WavePassed = 0;
    };

    static void Describe(Fields<UIBattleDefeatPopup>& fields);

    void OnCloseClick() override;
    void OnReplayClick();

private:
    void OnShowing() override;
};
