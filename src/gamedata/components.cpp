/*
 * Registers the components of combat and of the UI, then the three that belong to the game data.
 */
#include "gamedata/components.h"

#include "combat/components.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/tables/config_manager.h"
#include "ui/components.h"

void RegisterGamedataComponents() {
    RegisterCombatComponents();
    RegisterUiComponents();
    RegisterComponents<ConfigManager, PlayerDataManager, WenResourceManager>();
}
