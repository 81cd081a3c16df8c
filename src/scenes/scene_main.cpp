/*
 * Brings up the home screen in two stages: OnCreate sets the frame rate and the culture, then
 * OnStart launches Open without waiting for it. Open loads the tables, suspends until the player's
 * data is set up, and only then fills the menu. The tutorial check comes last, when the menu is
 * already showing.
 */
#include "scenes/scene_main.h"

#include "engine/core/runtime.h"
#include "engine/task/waits.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/utils/numbers.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_analytic_manager.h"
#include "gamedata/tables/config_manager.h"
#include "screens/menu/tab_bar.h"
#include "screens/menu/ui_wen_global.h"
#include "tutorial/step/tutorial_manager.h"
#include "ui/hud/ui_global_animation_setting.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTestRewardDelayMilliseconds = 2000;
constexpr std::string_view kTestReward =
    "Gold:1000_2000;equipR_None_BattleChapter1:10;equip_pistol_0:1;Mat_FireWitch:5";

void PlayMenuMusic() {
    AudioManager& audio = *AudioManager::Instance();
    audio.StopMusic(EnumName(SFXName::bg_battle_chapter1));
    audio.StopMusic(EnumName(SFXName::bg_idle_chapter1));
    audio.PlayMusic(EnumName(SFXName::bg_menu), 1);
}

// Acts only while the first-battle flag is unset. At stage 1 the opening lesson plays; at stage 2
// or later the flag is simply set again and the player stays in the menu.
void LeadNewPlayerIntoBattle(PlayerDataManager& player) {
    PlayerTutorial& tutorial = player.Tutorial();
    if (tutorial.IsCompleteFirstBattle()) return;
    // The flag has been lost. Only the first stage would set it again, and that cannot be replayed.
    if (player.Profile().GetCurrentStage() > 1) return tutorial.SetFirstBattleComplete(true);
    TutorialManager::Instance()->Play(EnumName(TutorialStepKey::FirstBattle_OpenScene));
}

}  // namespace

void SceneMain::Describe(Fields<SceneMain>& fields) {
    fields.Base<Component>();
    fields.Required("_hudPreset", &SceneMain::_hudPreset);
    fields.Handler("CheatTestReward", &SceneMain::CheatTestReward);
}

Task<> SceneMain::CheatTestReward() {
    co_await WaitMilliseconds(kTestRewardDelayMilliseconds);
    PlayerDataManager::Instance()->AddListItem(kTestReward, SourceReason::Test);
}

void SceneMain::OnCreate() {
    Runtime::Get().SetTargetFrameRate(kFramesPerSecond);
    BexUtils::InitSystemCulture();
}

Task<> SceneMain::Open() {
    ConfigManager::Init();
    const Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // Everything below reads the player's data or shows it, so it must stay behind this wait. The
    // frame that started Open carries on meanwhile.
    co_await player->Setup(false);
    player->Building().UpdateNotiBuilding();
    PlayMenuMusic();

    const UIWenGlobal& menu = *UIWenGlobal::Instance();
    menu.MainMenu().OnTabChange(TabBarState::Adventure);
    _hudPreset->Show();
    menu.ObjCurrencyContainer->SetActive(true);
    VelAnalyticManager::MainMenuLoaded();
    LeadNewPlayerIntoBattle(*player);
}
