// The routes of the map's current wave.
#include "battle/building/building.h"
#include "battle/flow/battle_manager.h"
#include "battle/map/map.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "combat/path/path_drawer.h"
#include "combat/unit/unit.h"

namespace {

constexpr std::string_view kWallBreakerId = "Breaker1";

}  // namespace

// Without a main building the last routes stay as they are; past the last wave they are emptied,
// so `DrawPath` then hands over an empty list.
bool Map::UpdatePath(const BuildingFilter& filterBuildingIds) {
    if (!_mainBuilding) return false;
    _lstPath.clear();
    const Ref<SpawnEnemyWave> wave = CurrentWave();
    if (!wave) return false;

    const BuildingFilter filter = WithOwnFilter(filterBuildingIds);
    BuildingFilter throughWalls = filter;
    throughWalls.insert(throughWalls.end(), Building::Walls().begin(), Building::Walls().end());

    for (const Ref<SpawnEnemyPosition> point : wave->LstSpawnEnemyPosition()) {
        const std::optional<Route> route = RouteFrom(*point, filter);
        // A blocked point is skipped, so one open point out of three still gives true, where
        // `UpdatePreviewPath` would answer false.
        if (!route) continue;
        // `value()` relies on the wider filter ignoring more buildings: where a route exists with
        // the walls standing, one exists without them too.
        point->SetupPath(point->EnemyId() == kWallBreakerId ? RouteFrom(*point, throughWalls).value()
                                                            : *route);
        _lstPath.push_back(*route);
    }
    return !_lstPath.empty();
}

bool Map::UpdatePreviewPath(const BuildingFilter& filterBuildingIds) {
    if (!_mainBuilding) return false;
    // True here means unchecked: no route is searched for and the arrows stay as they are.
    if (_disablePathPreviewFinding) return true;
    const Ref<SpawnEnemyWave> wave = CurrentWave();
    if (!wave) return false;

    const BuildingFilter filter = WithOwnFilter(filterBuildingIds);
    // Gathered apart from `_lstPath`, so that `DrawPath` can still bring back the routes of the
    // last `UpdatePath`.
    std::vector<Route> routes;
    for (const Ref<SpawnEnemyPosition> point : wave->LstSpawnEnemyPosition()) {
        std::optional<Route> route = RouteFrom(*point, filter);
        if (!route) return false;
        routes.push_back(std::move(*route));
    }
    DrawRoutes(routes);
    return true;
}

void Map::DrawPath() {
    DrawRoutes(_lstPath);
}

// The switch blocks showing but not hiding, so a disabled drawer can still be put away.
void Map::ShowPath() {
    if (!_disablePathDrawer) _pathDrawer->GetObject().SetActive(true);
}

void Map::HidePath() {
    _pathDrawer->GetObject().SetActive(false);
}

/// Null after the last kill of a battle, when a building may still die.
Ref<SpawnEnemyWave> Map::CurrentWave() const {
    // Without a battle manager the first wave counts as the current one. With three waves, index 3
    // gives null.
    const int index = BattleManager::IsInstanceValid() ? BattleManager::Instance()->WaveIndex() : 0;
    return index < std::ssize(_lstWaves) ? _lstWaves[index] : nullptr;
}

BuildingFilter Map::WithOwnFilter(BuildingFilter filter) const {
    // The filter came in by value, so appending to it leaves the caller's list alone.
    filter.insert(filter.end(), _filterIgnorePathFinding.begin(), _filterIgnorePathFinding.end());
    return filter;
}

std::optional<Route> Map::RouteFrom(const Component& spawnPoint, const BuildingFilter& filter) const {
    return Pathfinding::FindPath(spawnPoint.GetTransform().Position(),
                                 _mainBuilding->GetTransform().Position(), filter);
}

void Map::DrawRoutes(const std::vector<Route>& routes) {
    if (!_disablePathDrawer) _pathDrawer->DrawBranchedPath(routes);
}
