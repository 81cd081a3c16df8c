/*
 * Fills the popups that end a battle and takes the player out of the battle scene. Each kind
 * enters through its OnShowing, which reads its own parameter type and hands it to Present; that
 * stores the result before Setup and SetupReward read it. Closing also closes the battle HUD and,
 * for a stage above 0, loads the main scene, while a replay loads the battle scene instead.
 */
#include "screens/battle/ui_battle_result_popup.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_text.h"
#include "engine/transition/scene_transition.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/layout/list_item_generator.h"
#include "screens/reward/ui_wen_item.h"
#include "ui/ui_manager.h"

namespace {

void LoadScene(WenSceneName scene) {
    // The enumerator's name is the scene's name, so renaming a WenSceneName value changes which
    // scene is asked for.
    SceneTransition::Load(std::string(EnumName(scene)));
}

}  // namespace

void UIBattleResultPopup::Describe(Fields<UIBattleResultPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_tmpStage", &UIBattleResultPopup::_tmpStage);
    fields.Required("_tmpKillNum", &UIBattleResultPopup::_tmpKillNum);
    fields.Required("_tmpWaveNum", &UIBattleResultPopup::_tmpWaveNum);
    fields.Required("_lstItemGen", &UIBattleResultPopup::_lstItemGen);
}

void UIBattleResultPopup::Present(SFXName sound, const Result& result, int wavesPassed) {
    AudioManager::Instance()->PlaySFX(EnumName(sound));
    // Copies only the Result part. A defeat's WavePassed is cut off here, which is why it comes in
    // as an argument of its own.
    _param = result;
    _wavesPassed = wavesPassed;
    _tmpStage->GetTransform().SetLocalScale(Vec3(0));
    Setup();
    SetupReward();
}

void UIBattleResultPopup::Setup() {
    _tmpStage->SetText(fmt::format("Stage {}", _param.Stage));
    _tmpKillNum->SetText(std::to_string(_param.KillNum));
    // With 3 of 10 waves passed this reads "3/10". A win passes WaveNum as both numbers and so
    // reads "10/10".
    _tmpWaveNum->SetText(fmt::format("{}/{}", _wavesPassed, _param.WaveNum));
}

void UIBattleResultPopup::SetupReward() {
    const std::vector<VelItemInfo>& rewards = _param.ListReward;
    _lstItemGen->GetObject().SetActive(!rewards.empty());
    const auto cells = _lstItemGen->Setup<UIWenItem>(static_cast<int>(rewards.size()));
    // Cells and rewards are paired by index, so the generator must not return more cells than the
    // count it was given.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(rewards[i]);
}

void UIBattleResultPopup::CloseHud() {
    if (const Ref<UIPopup> hud = UIManager::GetVisiblePopup(EnumName(VelPopupName::Battle)))
        hud->OnCloseClick();
}

void UIBattleResultPopup::LeaveForHome() const {
    if (_param.Stage > 0) LoadScene(WenSceneName::scene_main);
}

void UIBattleWinPopup::OnShowing() {
    UIPopup::OnShowing();
    const Param& param = RequireParameter<Param>();
    Present(SFXName::sfx_victory, param, param.WaveNum);
}

void UIBattleWinPopup::OnCloseClick() {
    UIPopup::OnCloseClick();
    CloseHud();
    LeaveForHome();
}

void UIBattleDefeatPopup::Describe(Fields<UIBattleDefeatPopup>& fields) {
    fields.Base<UIBattleResultPopup>();
    fields.Handler("OnReplayClick", &UIBattleDefeatPopup::OnReplayClick);
}

void UIBattleDefeatPopup::OnShowing() {
    UIPopup::OnShowing();
    const Param& param = RequireParameter<Param>();
    Present(SFXName::sfx_lose, param, param.WavePassed);
}

void UIBattleDefeatPopup::OnCloseClick() {
    CloseHud();
    UIPopup::OnCloseClick();
    LeaveForHome();
}

void UIBattleDefeatPopup::OnReplayClick() {
    CloseHud();
    // Calls the base close directly: this class's own OnCloseClick would also load the main scene
    // for a stage above 0.
    UIPopup::OnCloseClick();
    LoadScene(WenSceneName::scene_battle);
}
