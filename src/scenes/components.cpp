/*
 * Registers the components of the screens first, then the scenes' own entry components.
 */
#include "scenes/components.h"

#include "engine/core/scene_object.h"
#include "scenes/scene_battle.h"
#include "scenes/scene_demo.h"
#include "scenes/scene_main.h"
#include "screens/components.h"

void RegisterScenesComponents() {
    RegisterScreensComponents();
    RegisterComponents<SceneMain, SceneBattle, SceneDemo, SceneFirstBattle>();
}
