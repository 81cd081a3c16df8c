#include <benchmark/benchmark.h>

#include "battle/building/building.h"
#include "battle/components.h"
#include "battle/grid/grid_map.h"
#include "battle/grid/pathfinding.h"
#include "gamedata/define/enums.h"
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

}  // namespace
