#include "battle/components.h"

#include "battle/building/building.h"
#include "battle/building/building_parts.h"
#include "battle/grid/grid_map.h"
#include "battle/map/eye_blink.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "battle/map/single_tree.h"
#include "gamedata/components.h"

void RegisterBattleComponents() {
    RegisterGamedataComponents();
    RegisterComponents<GridMap, Map, RowTree, SingleTree, EyeBlink>();
    RegisterComponents<Building, BuildingSpawnEffect, BuildingSlider, BuildingInteractionArea>();
}
