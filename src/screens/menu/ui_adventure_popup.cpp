/*
 * Shows the player's current stage and starts its battle. A start must pass three checks in order:
 * no scene change running, a record for the stage, enough energy. Only then does it report the
 * level, fade the music, dismiss the popups and load the scene.
 */
#include "screens/menu/ui_adventure_popup.h"

#include "engine/text/label.h"
#include "engine/transition/scene_transition.h"
#include "foundation/audio/audio_manager.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_analytic_manager.h"
#include "gamedata/tables/config_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kMusicFadeSeconds = 0.4f;
constexpr int kCloseDelayMilliseconds = 500;

}  // namespace

void UIAdventurePopup::Describe(Fields<UIAdventurePopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_txtStage", &UIAdventurePopup::_txtStage);
    fields.Handler("OnBtnStartClick", &UIAdventurePopup::OnBtnStartClick);
}

void UIAdventurePopup::OnShowing() {
    UIPopup::OnShowing();
    _txtStage->SetText(fmt::format("Stage {}", PlayerDataManager::Instance()->Profile().GetCurrentStage()));
}

Task<> UIAdventurePopup::OnBtnStartClick() {
    // Keeps a second click during the change of scene from paying and loading again.
    if (SceneTransition::IsRunning()) co_return;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const int stage = player.Profile().GetCurrentStage();
    if (!ConfigManager::Stage().GetStage(stage)) co_return UIManager::ShowAlertMessage("Stage not found!");
    // Tried last, so that a missing stage ends the start before any energy is asked for.
    if (!player.Energy().Subtract(kEnergyCost)) co_return UIManager::ShowAlertMessage("Not enough energy!");

    VelAnalyticManager::LevelStarted(stage);
    AudioManager::Instance()->FadeOut(EnumName(SFXName::bg_menu), kMusicFadeSeconds);
    UIManager::DismissAllPopups(true);
    SceneTransition::Load(EnumName(WenSceneName::scene_battle));
    // The load is not awaited; this wait only puts off the popup's own closing.
    co_await WaitMilliseconds(kCloseDelayMilliseconds);
    OnCloseClick();
}
