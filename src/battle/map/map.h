// The root of a battle's map: the grid and what stands on it, the waves and their routes, the preview
// of a dragged building, and the forest that is cut for land. docs/maps.md describes its template.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "battle/grid/pathfinding.h"
#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class IBuildingAddedListener;
class ListItemGenerator;
class RowTree;
class SpawnEnemyWave;
class SpriteRenderer;
enum class PlacementMode : int;

namespace TD {
class PathDrawer;
class Unit;
}  // namespace TD

class Map : public Component {
public:
    /// Columns and rows.
    using CellSet = std::set<std::pair<int, int>>;

    Map();
    static void Describe(Fields<Map>& fields);

    /// Builds the grid, makes it the searched one, and places the template's buildings and tree rows.
    void Init();

    Ref<GridMap> GetGridMap() const { return _gridMap; }
    Ref<SceneObject> BuildingContainer() const { return _buildingContainer; }
    Ref<TD::Unit> MainBuilding() const { return _mainBuilding; }
    const std::vector<Ref<SpawnEnemyWave>>& ListWaves() const { return _lstWaves; }
    /// Takes the waves from their container's children, the last child first.
    void ScanListWave();

    // Routes, from the spawn points of the battle's current wave to the main building. They may pass
    // the map's own filter and the one given. Past the last wave both checks answer false.

    const BuildingFilter& FilterIgnorePathFinding() const { return _filterIgnorePathFinding; }
    /// Hands each spawn point its route; one that has none keeps its last. Whether any has one.
    bool UpdatePath(const BuildingFilter& filterBuildingIds = {});
    /// Lays out the arrows of the last `UpdatePath`. They go round walls, even where a breaker does not.
    void DrawPath();
    /// Whether every spawn point has a route. Only then are the arrows redrawn, and nothing else changes.
    bool UpdatePreviewPath(const BuildingFilter& filterBuildingIds = {});
    void ShowPath();
    void HidePath();
    void ShowLines();
    void HideLines();

    // Buildings, in the order they joined.

    const std::vector<Ref<Building>>& ListBuildings() const { return _lstBuildings; }
    /// Places it where it is. The caller recomputes the routes.
    void AddBuilding(Ref<Building> building);
    /// For good. Recomputes the routes without redrawing them.
    void RemoveBuilding(Ref<Building> building);
    /// The same for one whose unit has died, which may come back.
    void RemoveBrokenBuilding(Ref<Building> building);
    /// Puts the broken buildings back at full health, on a map that allows it.
    void RespawnBuildingBroken();
    std::vector<Ref<Building>> GetBuildingsByType(VelBuildingId buildingId) const;
    std::vector<Ref<Building>> GetBuildingsCanUpgrade(VelBuildingId buildingId) const;
    void ShowBuildingCanUpgrade(VelBuildingId id);
    void HideBuildingCanUpgrade();

    // The preview of a dragged building.

    /// A coloured tile on each cell of its footprint.
    void DrawPreview(Ref<Building> building, PlacementMode mode);
    void ClearPreview();
    /// Blocks these cells for routes, in place of those blocked before.
    void SetPreviewCells(const std::vector<GridCell*>& cells);
    void ClearPreviewCells();

    // The enemy watch, by which trees know when to shake.

    /// As of the last look; it looks every 0.6 s.
    const CellSet& EnemyOccupiedCells() const { return _enemyOccupiedCells; }
    Vec2Int GetGridPositionFromWorld(Vec3 worldPosition) const;
    void StartEnemyPositionUpdate();
    void StopEnemyPositionUpdate();
    void EnsureEnemyPositionUpdateActive();

    // Cutting the forest. The last row always stays.

    /// The index of the next row to cut.
    int ExpandedIndex() const { return _expandedIndex; }
    bool CanExpand() const;
    /// Ends with the routes redrawn, while the trees are still falling. False at once unless `CanExpand`.
    Task<bool> ExpandLand();
    /// The next row to cut, or null.
    Ref<RowTree> GetCurrentTree() const;
    /// The rows that one axe would cut pulse until `UnhighlightTree`.
    void HighlightTree();
    void UnhighlightTree();
    /// These two move the fog and the spawn points up by one row of trees.
    void AnimMoveFog();
    void SetupSpawnPosition();

    /// The corners of what the camera may show.
    Ref<Transform> TransMin;
    Ref<Transform> TransMax;
    Ref<Transform> HeroSpawnPos;

    /// After the building is placed.
    Event<Ref<Building>> OnBuildingAdded;

private:
    Ref<SpawnEnemyWave> CurrentWave() const;
    BuildingFilter WithOwnFilter(BuildingFilter filter) const;
    std::optional<Route> RouteFrom(const Component& spawnPoint, const BuildingFilter& filter) const;
    void DrawRoutes(const std::vector<Route>& routes);
    Routine WatchEnemies();
    std::vector<Ref<RowTree>> RowsForOneAxe() const;

    Ref<GridMap> _gridMap;
    std::vector<Ref<Building>> _lstBuildings;
    std::vector<Ref<RowTree>> _lstTree;  // in cutting order
    Ref<SceneObject> _buildingContainer;
    Ref<Transform> _wavesContainer;
    Ref<ListItemGenerator> _generatorPreviewTile;
    std::vector<Ref<SpawnEnemyWave>> _lstWaves;
    Color _validPlacementColor{0, 1, 0, 0.5f};
    Color _invalidPlacementColor{1, 0, 0, 0.5f};
    Ref<TD::PathDrawer> _pathDrawer;
    Ref<TD::Unit> _mainBuilding;
    Ref<Transform> _transFog;
    int _rowTreeExpand = 1;  // rows that one axe cuts
    std::vector<Ref<IBuildingAddedListener>> _cpiBuildingSetup;
    bool _enableRespawnBuilding = false;
    bool _disablePathDrawer = false;
    bool _disablePathPreviewFinding = false;
    BuildingFilter _filterIgnorePathFinding;

    std::vector<Ref<Building>> _lstBuildingBroken;
    std::vector<Route> _lstPath;
    std::vector<Ref<SpriteRenderer>> _lstPreviewSpriteRenderer;
    std::vector<std::pair<Vec2Int, bool>> _originalWalkableStates;  // of the cells that the preview blocks
    int _expandedIndex = 0;
    bool _isExpanding = false;
    Routine _enemyPositionUpdateCoroutine;
    CellSet _enemyOccupiedCells;
};
