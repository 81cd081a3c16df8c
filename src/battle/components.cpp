/*
 * Registers the component types of the battle so that templates can use them, after those of the
 * game data. The types are passed as template arguments, which is why the headers that define them
 * are included here. A new battle component needs both its header above and its type in one of the
 * lists below.
 */
#include "battle/components.h"

#include "battle/building/building.h"
#include "battle/building/building_parts.h"
#include "battle/coin/gold_drop.h"
#include "battle/flow/battle_manager.h"
#include "battle/grid/grid_map.h"
#include "battle/hero/hero_controller.h"
#include "battle/hero/hero_gun_shoot_point.h"
#include "battle/map/eye_blink.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "battle/map/single_tree.h"
#include "battle/mover/building_troop_controller.h"
#include "battle/mover/enemy.h"
#include "battle/mover/path_follow_controller.h"
#include "battle/view/building_renderers.h"
#include "battle/view/hero_renderer.h"
#include "battle/view/reactions.h"
#include "battle/view/tower_skeleton_renderer.h"
#include "battle/view/weapon_renderers.h"
#include "battle/wave/environment_scale.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "battle/wave/sprite_indicator.h"
#include "gamedata/components.h"

void RegisterBattleComponents() {
    // Registers the floor below as well, so a caller of this function need not do that itself.
    RegisterGamedataComponents();
    RegisterComponents<BattleManager, SpawnEnemyPosition, SpawnEnemyWave, SpriteIndicator>();
    RegisterComponents<GoldDrop, GoldDropManager, GoldDropSound>();
    RegisterComponents<HeroController, HeroGunShootPoint, BuildingTroopController, Enemy,
                       PathFollowController>();
    RegisterComponents<GridMap, Map, RowTree, SingleTree, EyeBlink>();
    // `BuildingInteractionArea` has no fields to read but is listed too, since a template still
    // has to be able to name it.
    RegisterComponents<Building, BuildingSpawnEffect, BuildingSlider, BuildingInteractionArea>();
    RegisterComponents<HeroRenderer, TowerSkeletonRenderer, FighterRenderer, UnitFall, EnvironmentScale>();
    RegisterComponents<HeroWeaponRenderer, TowerWeaponRenderer, HeldGunRenderer>();
    RegisterComponents<BuildingRenderer, ScavengerShelterRenderer, WallRenderer, WallPartRenderer,
                       WallBreak>();
}
