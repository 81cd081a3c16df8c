// The fixture of the tests of map, buildings and forest: tests/fixtures/templates/small_map/map.json,
// without a battle around it.
#pragma once

#include <algorithm>

#include <fmt/core.h>

#include "battle/battle_test.h"
#include "battle/building/building.h"
#include "battle/grid/grid_map.h"
#include "battle/map/map.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "combat/core/td_object_manager.h"
#include "combat/path/path_drawer.h"
#include "combat/unit/unit.h"
#include "gamedata/define/enums.h"

class SmallMapTest : public BattleTest {
protected:
    SmallMapTest() {
        Start();
        game.SpawnJson(R"({"components": {"AudioManager": {}}})");
        game.Spawn("small_map/objects");
    }

    /// `fields` override those of the `Map`.
    void MakeMap(std::string_view fields = "") {
        const std::string json =
            fmt::format(R"({{"base": "small_map/map", "components": {{"Map": {{{}}}}}}})", fields);
        map = game.SpawnJson(json)->GetComponent<Map>();
        map->Init();
        game.Step();
    }

    static Vec3 At(int x, int y) { return {0.3f + 0.6f * x, 0.3f + 0.6f * y, 0}; }
    GridCell& Cell(int x, int y) const { return *map->GetGridMap()->GetCell(x, y); }

    /// Two cells square unless `fields` say otherwise, and not yet on the map.
    Ref<Building> MakeBuilding(VelBuildingId id, int x, int y, std::string_view fields = "") {
        const std::string json = fmt::format(
            R"({{"base": "small_map/tower", "components": {{"Building": {{"_buildingId": "{}"{}{}}}}}}})",
            EnumName(id), fields.empty() ? "" : ", ", fields);
        const Ref<Building> building = game.SpawnJson(json)->GetComponent<Building>();
        building->SetMap(map);
        building->GetTransform().SetPosition(At(x, y));
        return building;
    }

    Ref<Building> Place(VelBuildingId id, int x, int y, std::string_view fields = "") {
        const Ref<Building> building = MakeBuilding(id, x, y, fields);
        map->AddBuilding(building);
        return building;
    }

    /// Across rows 4 and 5, but for a gap in the last column.
    Ref<Building> PlaceLongWall() { return Place(VelBuildingId::Wall_1, 0, 4, R"("_width": 6)"); }

    const Route& RouteOf(std::string_view point) const {
        return game.Find<SpawnEnemyPosition>(point)->Path();
    }

    bool Crosses(const Route& route, Ref<Building> building) const {
        return std::ranges::any_of(
            route, [&](Vec3 point) { return building->GetExistingBuildingAtPosition(point) == building; });
    }

    /// The same objects for as long as nothing is redrawn.
    std::vector<Ref<TD::PathArrow>> Arrows() const { return game.Find<TD::PathDrawer>("Routes")->arrows; }

    Ref<Map> map;
};
