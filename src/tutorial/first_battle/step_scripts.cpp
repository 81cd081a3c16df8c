/*
 * Finds the step each script belongs to and moves it on when the awaited thing has happened. A
 * script's `OnStateChange` ignores every state but `Shown`, then does its work after a delay. The
 * scene opener calls `Next` itself, while the building script subscribes to the map and lets the
 * event call it.
 */
#include "tutorial/first_battle/step_scripts.h"

#include "battle/flow/battle_manager.h"
#include "battle/map/map.h"
#include "engine/task/waits.h"
#include "engine/transition/scene_transition.h"
#include "foundation/audio/audio_manager.h"
#include "gamedata/player/player_data_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kMusicFadeSeconds = 0.4f;
/// The curtain has closed by then, and the battle has not yet asked for its HUD.
constexpr int kCurtainMilliseconds = 500;
constexpr int kWatchDelayMilliseconds = 1500;

// Returns a reference, so that `Add` and `Remove` act on the map's own event and not on a copy.
Event<Ref<Building>>& BuildingAddedEvent() {
    return BattleManager::Instance()->GetMap()->OnBuildingAdded;
}

}  // namespace

void TutorialStepScript::Describe(Fields<TutorialStepScript>& fields) {
    fields.Base<Component>();
    fields.Optional("_tutorialStep", &TutorialStepScript::_tutorialStep);
}

void TutorialStepScript::OnCreate() {
    // A step set by the template wins; the lookup only fills a gap. The handlers use the step
    // without a null check, so one of the two must supply it.
    if (!_tutorialStep) _tutorialStep = GetComponent<TutorialStep>();
}

void TutFirstBattleOpenScene::Describe(Fields<TutFirstBattleOpenScene>& fields) {
    fields.Base<TutorialStepScript>();
    fields.Handler("OnStateChange", &TutFirstBattleOpenScene::OnStateChange);
}

Task<> TutFirstBattleOpenScene::OnStateChange(TutorialStepState state) {
    if (state != TutorialStepState::Shown) co_return;
    // Not awaited: the 0.4 s fade runs beside the load and fits within the 500 ms wait below.
    AudioManager::Instance()->FadeOut("bg_menu", kMusicFadeSeconds);
    PlayerDataManager::Instance()->Profile().SetFirstTimeLogin(false);
    SceneTransition::Load("scene_battle");
    co_await WaitMilliseconds(kCurtainMilliseconds);
    UIManager::HideAllPopups(true);
    _tutorialStep->Next();
}

void TutFirstDragBuilding::Describe(Fields<TutFirstDragBuilding>& fields) {
    fields.Base<TutorialStepScript>();
    fields.Handler("OnStateChange", &TutFirstDragBuilding::OnStateChange);
}

Task<> TutFirstDragBuilding::OnStateChange(TutorialStepState state) {
    if (state != TutorialStepState::Shown) co_return;
    // Subscribing after the wait means that a building added 1000 ms into the step is not counted,
    // while one added at 2000 ms is.
    co_await WaitMilliseconds(kWatchDelayMilliseconds);
    BuildingAddedEvent().Add(this, &TutFirstDragBuilding::OnBuildingAdd);
}

void TutFirstDragBuilding::OnBuildingAdd(Ref<Building>) {
    _tutorialStep->Next();
    // Makes the handler fire once; left subscribed, the next building would call `Next` again.
    BuildingAddedEvent().Remove(this, &TutFirstDragBuilding::OnBuildingAdd);
}

void TutFirstBattleGuideToMound1::Describe(Fields<TutFirstBattleGuideToMound1>& fields) {
    fields.Base<TutorialStepScript>();
    fields.Handler("OnStateChange", &TutFirstBattleGuideToMound1::OnStateChange);
    fields.Handler("OnSpawnPlant", &TutFirstBattleGuideToMound1::OnSpawnPlant);
}

void TutPlantTapItem::Describe(Fields<TutPlantTapItem>& fields) {
    fields.Base<TutorialStepScript>();
    fields.Handler("OnBtnItemClick", &TutPlantTapItem::OnBtnItemClick);
}
