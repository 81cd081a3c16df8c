#include <benchmark/benchmark.h>

#include "battle/building/building.h"
#include "battle/components.h"
#include "battle/grid/grid_map.h"
#include "battle/map/map.h"
#include "gamedata/tables/config_manager.h"
#include "support/game.h"

namespace {

/// From the top of the grid to the yard, round a wall on every fourth row that leaves a gap at
/// alternate ends.
void FindPath(benchmark::State& state) {
    Game game;
    RegisterBattleComponents();
    const auto grid = game.SpawnJson(R"({"components": {"GridMap": {"LinesContainer": ".",
        "_gridData": {"widthCellNum": 15, "heightCellNum": 32, "cellSize": 0.6}}}})")
                          ->GetComponent<GridMap>();
    const auto wall = game.SpawnJson(R"({"components": {"Building": {"_buildingId": "Wall_1"}}})")
                          ->GetComponent<Building>();
    grid->SetupGrid();
    Pathfinding::SetupGridMap(grid);
    for (int y = 3; y < 30; y += 4) {
        for (GridCell* cell : grid->GetCells({y % 8 == 3 ? 0 : 1, y}, {14, 1})) cell->SetBuilding(wall);
    }

    const Vec3 start = grid->GetCellWorldCenterPosition(0, 31);
    const Vec3 end = grid->GetCellWorldCenterPosition(7, 1);
    const BuildingFilter filter{VelBuildingId::Tree};
    size_t steps = 0;
    for (auto _ : state) steps = Pathfinding::FindPath(start, end, filter).value().size();
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(FindPath)->Unit(benchmark::kMicrosecond);

/// A tower is dragged to and fro behind the fences of stage 4, before a wave with four spawn points.
/// Each check searches their routes and lays out the arrows anew.
void PlacementCheck(benchmark::State& state) {
    Game game;
    RegisterBattleComponents();
    game.Spawn("services/game_data");
    ConfigManager::Init();
    game.Spawn("small_map/objects");
    const auto map =
        game.SpawnJson(R"({"base": "Map/Map4", "components": {"Map": {"_lstWaves": ["Waves/5"]}}})")
            ->GetComponent<Map>();
    map->Init();
    const auto ghost = game.Spawn("small_map/tower")->GetComponent<Building>();
    ghost->SetMap(map);
    ghost->StartDrag();

    int checks = 0;
    for (auto _ : state) {
        if (ghost->CheckPlacePosition(4 + checks % 5, 4) != PlacementMode::Placement)
            state.SkipWithError("the place is not free");
        // The old arrows' memory is released at the end of a frame.
        if (++checks % 16 > 0) continue;
        state.PauseTiming();
        game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(PlacementCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
