// The map's set-up, its buildings and the drag preview.
#include "battle/map/map.h"

#include <algorithm>
#include <ranges>

#include "battle/grid/grid_map.h"
#include "battle/map/building_added_listener.h"
#include "battle/map/row_tree.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "combat/core/td_object_manager.h"
#include "combat/path/path_drawer.h"
#include "combat/unit/unit.h"
#include "combat/unit/unit_phases.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/layout/list_item_generator.h"
#include "gamedata/define/enums.h"

// Searches given this list pass through trees. It is only a default, which the template may
// replace.
Map::Map() : _filterIgnorePathFinding{VelBuildingId::Tree} {}

void Map::Describe(Fields<Map>& fields) {
    fields.Required("_gridMap", &Map::_gridMap);
    fields.Optional("_lstBuildings", &Map::_lstBuildings);
    fields.Required("_lstTree", &Map::_lstTree);
    fields.Optional("_buildingContainer", &Map::_buildingContainer);
    fields.Required("_wavesContainer", &Map::_wavesContainer);
    fields.Required("_generatorPreviewTile", &Map::_generatorPreviewTile);
    fields.Optional("_lstWaves", &Map::_lstWaves);
    fields.Optional("_validPlacementColor", &Map::_validPlacementColor);
    fields.Optional("_invalidPlacementColor", &Map::_invalidPlacementColor);
    fields.Required("_pathDrawer", &Map::_pathDrawer);
    fields.Optional("_mainBuilding", &Map::_mainBuilding);
    fields.Required("TransMin", &Map::TransMin);
    fields.Required("TransMax", &Map::TransMax);
    fields.Required("HeroSpawnPos", &Map::HeroSpawnPos);
    fields.Required("_transFog", &Map::_transFog);
    fields.Optional("_rowTreeExpand", &Map::_rowTreeExpand);
    fields.Optional("_cpiBuildingSetup", &Map::_cpiBuildingSetup);
    fields.Optional("_enableRespawnBuilding", &Map::_enableRespawnBuilding);
    fields.Optional("_disablePathDrawer", &Map::_disablePathDrawer);
    fields.Optional("_disablePathPreviewFinding", &Map::_disablePathPreviewFinding);
    fields.Optional("_filterIgnorePathFinding", &Map::_filterIgnorePathFinding);
}

void Map::Init() {
    // Has to come before anything is placed, since it replaces the cells and with them the record
    // of what stands there.
    _gridMap->SetupGrid();
    Pathfinding::SetupGridMap(_gridMap);
    _expandedIndex = 0;

    // Walks a copy, so that the loop stays valid if placing a building changes the list.
    for (const Ref<Building> building : std::vector(_lstBuildings)) {
        if (building->BuildingUnit()) TD::TDObjectManager::Instance()->AddUnit(building->BuildingUnit());
        building->PlaceBuilding();
    }
    for (const Ref<RowTree> row : _lstTree) {
        row->SetMap(this);
        row->PlaceBuilding();
    }
    // `at` throws on an empty list, so a map needs at least one row of trees.
    _lstTree.at(0)->StartShakeInterval();

    HideLines();
    HidePath();
    StartEnemyPositionUpdate();
}

void Map::ScanListWave() {
    _lstWaves.clear();
    if (!_wavesContainer) return;
    // The last child comes first: children A, B, C give the waves C, B, A. A child without the
    // component is passed over and takes up no index.
    for (const Transform* child : _wavesContainer->Children() | std::views::reverse) {
        if (const auto wave = child->GetComponent<SpawnEnemyWave>()) _lstWaves.push_back(wave);
    }
}

void Map::AddBuilding(Ref<Building> building) {
    if (!building) return;
    _lstBuildings.push_back(building);
    building->PlaceBuilding();
    // Raised once the building is listed and placed, so that whoever hears of it can already find
    // it through the map. The scripted set-ups hear of it after the event's listeners.
    OnBuildingAdded.Invoke(building);
    for (const Ref<IBuildingAddedListener> setup : _cpiBuildingSetup) {
        if (setup) setup->CheckTriggerPosition(building);
    }
}

void Map::RemoveBuilding(Ref<Building> building) {
    if (!building) return;
    building->RemoveBuilding();
    std::erase(_lstBuildings, building);
    // Last, so that the path is worked out with the building gone.
    UpdatePath();
}

void Map::RemoveBrokenBuilding(Ref<Building> building) {
    // Asked before the removal, while the building still has its place. One without a pivot cell
    // is removed like the others but does not come back.
    if (_enableRespawnBuilding && building && building->GetPivotCell())
        _lstBuildingBroken.push_back(building);
    RemoveBuilding(building);
}

void Map::RespawnBuildingBroken() {
    // The member is emptied before the loop, so each building comes back once, and one that breaks
    // meanwhile is kept for the next call without disturbing this walk.
    for (const Ref<Building> building : std::exchange(_lstBuildingBroken, {})) {
        if (!building) continue;
        if (const Ref<TD::Unit> unit = building->BuildingUnit()) {
            // Health and the death phase are put right before the manager gets the unit back, so
            // that it does not rejoin the battle as a dead one.
            unit->SetHPRatio(1);
            if (unit->GetUnitDie()) unit->GetUnitDie()->Reset();
            TD::TDObjectManager::Instance()->AddUnit(unit);
        }
        // This starts the unit. A second start would list it twice among its team.
        building->PlaceBuilding();
        // Listed here and not through `AddBuilding`, so that neither the event nor the scripted
        // set-ups take a returning building for a new one.
        _lstBuildings.push_back(building);
    }
}

std::vector<Ref<Building>> Map::GetBuildingsByType(VelBuildingId buildingId) const {
    // Filters a copy, which leaves the map's own list whole. Null entries are dropped here, and
    // `GetBuildingsCanUpgrade` relies on that when it calls each building unchecked.
    std::vector<Ref<Building>> found = _lstBuildings;
    std::erase_if(found,
                  [&](Ref<Building> building) { return !building || building->BuildingId() != buildingId; });
    return found;
}

std::vector<Ref<Building>> Map::GetBuildingsCanUpgrade(VelBuildingId buildingId) const {
    std::vector<Ref<Building>> found = GetBuildingsByType(buildingId);
    std::erase_if(found, [](Ref<Building> building) { return !building->CanUpgrade(); });
    return found;
}

void Map::ShowBuildingCanUpgrade(VelBuildingId id) {
    for (const Ref<Building> building : GetBuildingsCanUpgrade(id)) building->ShowCanUpgradeVisual();
}

void Map::HideBuildingCanUpgrade() {
    // Goes through all the buildings, not just those that can be upgraded now: one may have lost
    // that since its mark was shown.
    for (const Ref<Building> building : _lstBuildings) {
        if (building) building->HideCanUpgradeVisual();
    }
}

void Map::ShowLines() {
    _gridMap->LinesContainer->SetActive(true);
}

void Map::HideLines() {
    _gridMap->LinesContainer->SetActive(false);
}

void Map::DrawPreview(Ref<Building> building, PlacementMode mode) {
    if (!building) return;
    // The building's own position marks its lower left cell, and the tiles spread right and up
    // from there.
    const Vec2Int pivot = _gridMap->GetGridPosition(building->GetTransform().Position());
    const int height = building->Height();
    _lstPreviewSpriteRenderer = _generatorPreviewTile->Setup<SpriteRenderer>(building->Width() * height);

    for (int i = 0; i < std::ssize(_lstPreviewSpriteRenderer); ++i) {
        SpriteRenderer& tile = *_lstPreviewSpriteRenderer[i];
        // Tiles run column by column: at a height of 3, tile 5 lies 5 / 3 = 1 column to the right
        // and 5 % 3 = 2 rows up.
        const GridCell* cell = _gridMap->GetCell(pivot + Vec2Int(i / height, i % height));
        if (!cell) {
            // A building that hangs over the edge shows only the tiles that lie on the grid.
            tile.GetObject().SetActive(false);
            continue;
        }
        // An upgrade may land on an occupied cell, a placement may not, and in another mode no
        // tile is valid. The building is asked for and not `IsWalkable`, because `SetPreviewCells`
        // clears the walkable flag of the cells it is given.
        const bool isValid =
            mode == PlacementMode::Upgrade || (mode == PlacementMode::Placement && !cell->HasBuilding());
        tile.GetTransform().SetPosition(cell->GetCenterPosition());
        tile.SetColor(isValid ? _validPlacementColor : _invalidPlacementColor);
    }
}

// Hides the tiles only. The walkable flags are given back by `ClearPreviewCells`.
void Map::ClearPreview() {
    for (const Ref<SpriteRenderer> tile : _lstPreviewSpriteRenderer) {
        if (tile) tile->GetObject().SetActive(false);
    }
}

void Map::SetPreviewCells(const std::vector<GridCell*>& cells) {
    // The earlier preview is undone first. Otherwise a cell in both would be recorded as blocked,
    // and would stay so after the drag.
    ClearPreviewCells();
    // Every flag is recorded before the first one changes, so a cell listed twice is noted with
    // its true flag both times. The cells must not be null.
    for (const GridCell* cell : cells)
        _originalWalkableStates.emplace_back(cell->GetPosition(), cell->WalkableFlag());
    for (GridCell* cell : cells) cell->SetWalkable(false);
}

void Map::ClearPreviewCells() {
    // Positions are kept because `SetupGrid` replaces the cells and would leave pointers dangling.
    // One that is off the grid by now is skipped.
    for (const auto& [position, wasWalkable] : _originalWalkableStates) {
        if (GridCell* cell = _gridMap->GetCell(position)) cell->SetWalkable(wasWalkable);
    }
    // Emptied, so that a second call cannot overwrite flags set since.
    _originalWalkableStates.clear();
}
