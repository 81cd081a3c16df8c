/*
 * The tables are loaded before the scene's own battle record goes to StartBattle, and the
 * first-battle script runs that same start before it decides whether to play the drag guide.
 */
#include "scenes/scene_demo.h"

#include "gamedata/player/player_data_manager.h"
#include "gamedata/tables/config_manager.h"
#include "tutorial/step/tutorial_manager.h"

void SceneDemo::Describe(Fields<SceneDemo>& fields) {
    fields.Required("_battleConfig", &SceneDemo::_battleConfig);
}

void SceneDemo::OnStart() {
    ConfigManager::Init();
    StartBattle(_battleConfig);
}

void SceneFirstBattle::OnStart() {
    SceneDemo::OnStart();
    if (PlayerDataManager::Instance()->Tutorial().IsCompleteFirstBattle()) return;
    TutorialManager::Instance()->Play(std::string(EnumName(TutorialStepKey::FirstBattle_DragGuide)));
}
