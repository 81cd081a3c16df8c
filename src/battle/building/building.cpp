/*
 * Puts a building on the grid, lets it be dragged there and merges it with its equals. During a
 * drag the fixed step watches the pivot cell and, when that changes, judges the place and has the
 * map draw the answer. Placing records the pivot cell, from which the footprint, the ring around
 * it and the cells to free are later derived. Stats come from the table row of the building's
 * kind, level and star, both when its unit starts and when a merge raises the star. Cells, routes
 * and previews belong to the map, so dragging needs one to be set.
 */
#include "battle/building/building.h"

#include <algorithm>
#include <array>

#include "battle/building/building_parts.h"
#include "battle/building/tower_view.h"
#include "battle/grid/grid_map.h"
#include "battle/map/map.h"
#include "combat/unit/unit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/trigger/trigger_area.h"
#include "foundation/audio/audio_manager.h"
#include "gamedata/tables/config_manager.h"

namespace {

constexpr float kSelectedScale = 1.1f;

/// Null for a kind without a table, and for a level without rows.
const BuildingStatRecord* StatRow(VelBuildingId id, int level, int star) {
    const IBuildingStatTable* table = ConfigManager::StatsOf(id);
    return table ? table->GetByLevelAndStar(level, star) : nullptr;
}

/// The same for a kind that merges, as all but the walls do.
const BuildingStatRecord* MergeRow(VelBuildingId id, int level, int star) {
    // Without a row a wall can neither be a merge target nor gain a star, even though its kind has
    // stats.
    return std::ranges::count(Building::Walls(), id) > 0 ? nullptr : StatRow(id, level, star);
}

Ref<ITowerView> TowerViewOf(Ref<TD::Unit> unit) {
    return unit ? unit->Renderer().As<ITowerView>() : nullptr;
}

/// The building on most of the cells, of equals the one met first; null when all are free.
Ref<Building> MostCovered(const std::vector<GridCell*>& cells) {
    Ref<Building> most;
    ptrdiff_t mostCells = 0;
    for (const GridCell* cell : cells) {
        if (!cell->HasBuilding()) continue;
        const ptrdiff_t count = std::ranges::count(cells, cell->GetBuilding(), &GridCell::GetBuilding);
        // Needing strictly more cells keeps the first of equals. With one cell on A and two on B,
        // A is taken first, B replaces it, and B's second cell changes nothing.
        if (count <= mostCells) continue;
        most = cell->GetBuilding();
        mostCells = count;
    }
    return most;
}

}  // namespace

// Only the kind must be given. The other fields keep the defaults from the class, so the parts
// among them can be null.
void Building::Describe(Fields<Building>& fields) {
    fields.Optional("_unit", &Building::_unit);
    fields.Optional("_width", &Building::_width);
    fields.Optional("_height", &Building::_height);
    fields.Required("_buildingId", &Building::_buildingId);
    fields.Optional("_buildingStar", &Building::_buildingStar);
    fields.Optional("_buildingLevel", &Building::_buildingLevel);
    fields.Optional("_map", &Building::_map);
    fields.Optional("_collider", &Building::_collider);
    fields.Optional("_spawnEffect", &Building::_spawnEffect);
    fields.Optional("_useSpawnEffect", &Building::_useSpawnEffect);
    fields.Optional("_rangeShootPreview", &Building::_rangeShootPreview);
    fields.Optional("_upgradeVisual", &Building::_upgradeVisual);
}

std::span<const VelBuildingId> Building::Walls() {
    static constexpr std::array kWalls{VelBuildingId::Wall_1, VelBuildingId::Wall_2, VelBuildingId::Wall_3};
    return kWalls;
}

void Building::SetBuildingLevelAndStar(int level, int star) {
    _buildingLevel = level;
    _buildingStar = star;
}

Ref<GridMap> Building::Grid() const {
    return _map ? _map->GetGridMap() : nullptr;
}

// Frees the cells first, so that none goes on naming a building that is gone.
void Building::OnDestroy() {
    RemoveBuilding();
    ClearPreview();
}

void Building::StartDrag() {
    ClearPreview();
    _isDragging = true;
    _map->ShowLines();
    _map->ShowPath();
    ShowRange(true);
    _map->ShowBuildingCanUpgrade(_buildingId);
    PoseView(false);
}

void Building::EndDrag() {
    ShowRange(false);
    _isDragging = false;
    _map->HideLines();
    _map->HidePath();
    ClearPreview();
    if (_targetBuilding) _targetBuilding->HideSelectedUpgradeVisual();
    // Forgets the target, so whoever wants to merge must fetch it before ending the drag. The
    // current mode is kept.
    _targetBuilding = nullptr;
    _map->HideBuildingCanUpgrade();
}

void Building::OnFixedUpdate(float) {
    if (!_isDragging) return;
    const Vec2Int pivot = Grid()->GetGridPosition(GetTransform().Position());
    // Judging a place searches the routes again, so it is done only when the pivot has moved to
    // another cell.
    if (pivot == _pivotPreviewCell) return;
    _pivotPreviewCell = pivot;
    _currentMode = CheckPlacePosition(pivot.x, pivot.y);
    _map->DrawPreview(this, _currentMode);
}

void Building::SetupPreviewCell(Vec2Int pivot) {
    // An IceBramble is not entered as an obstacle, so its own footprint can't make a place invalid
    // by closing a route.
    if (Grid() && _buildingId != VelBuildingId::IceBramble)
        _map->SetPreviewCells(Grid()->GetCells(pivot, Size()));
}

void Building::ClearPreview() {
    // Destruction comes through here too, also for a building that never got a map.
    if (!_map) return;
    _map->ClearPreviewCells();
    _map->ClearPreview();
}

PlacementMode Building::CheckPlacePosition(Vec3 position) {
    if (!Grid()) return PlacementMode::Invalid;
    const Vec2Int pivot = Grid()->GetGridPosition(position);
    return CheckPlacePosition(pivot.x, pivot.y);
}

PlacementMode Building::CheckPlacePosition(int gridX, int gridY) {
    // The route check comes first and has a side effect: it moves the blocked preview footprint to
    // this pivot.
    if (!Grid() || !LeavesRoutesOpen({gridX, gridY})) return PlacementMode::Invalid;
    if (_targetBuilding) _targetBuilding->HideSelectedUpgradeVisual();

    const std::vector<GridCell*> cells = Grid()->GetCells({gridX, gridY}, Size());
    // Fewer cells than the footprint has means that part of it lies off the grid, such as two
    // instead of four for a 2 by 2 building that sticks out by one column.
    const bool fits = gridY >= GridMap::kFirstBuildableRow && std::ssize(cells) == _width * _height;
    if (!fits) return PlacementMode::Invalid;

    const Ref<Building> target = MostCovered(cells);
    if (!target) return PlacementMode::Placement;
    // Set even when the merge is then refused, so a target means a merge only together with the
    // answer Upgrade.
    _targetBuilding = target;
    if (target->_buildingId != _buildingId || !target->CanUpgrade()) return PlacementMode::Invalid;
    target->ShowSelectedUpgradeVisual();
    return PlacementMode::Upgrade;
}

bool Building::LeavesRoutesOpen(Vec2Int pivot) {
    // Blocked here and not in the fixed step: a quick drop comes before the step has seen its cell.
    SetupPreviewCell(pivot);
    const bool isOpen = _map->UpdatePreviewPath();
    // In a drag the footprint stays blocked, so the path shown keeps leading round it. A check
    // outside a drag must leave no blocked cells behind.
    if (!_isDragging) _map->ClearPreviewCells();
    return isOpen;
}

void Building::PlaceBuilding(bool isEdittingMap) {
    const Ref<GridMap> grid = Grid();
    if (!grid) return;
    GetObject().SetActive(true);

    const Vec2Int pivot = grid->GetGridPosition(GetTransform().Position());
    GetTransform().SetPosition(grid->GetCellWorldCenterPosition(pivot.x, pivot.y));
    // Must be set before the next line, as the occupied cells are worked out from it.
    _placedAt = pivot;
    for (GridCell* cell : GetOccupiedCells()) cell->SetBuilding(this);

    if (_useSpawnEffect) _spawnEffect->PlaySpawnEffect(GetObject());
    // While the map is edited the unit gets no stats and doesn't start, so the building merely
    // stands there.
    if (!isEdittingMap && _unit) StartUnit();
}

void Building::StartUnit() {
    // Comes before Play, so the unit starts with the stats of its level and star. Without a row it
    // keeps those it has.
    if (const auto* row = StatRow(_buildingId, _buildingLevel, _buildingStar)) row->ApplyStat(*_unit);
    // A building can be placed more than once. Clearing first leaves one handler, so a death
    // removes it from the map once; it also drops handlers that others have added.
    _unit->OnDie.Clear();
    _unit->OnDie.Add(this, [this] { _map->RemoveBrokenBuilding(this); });
    _unit->Play();
    PoseView(true);
}

void Building::RemoveBuilding() {
    for (GridCell* cell : GetOccupiedCells()) cell->SetBuilding(nullptr);
    // Reset last, because the footprint above is found through it. A second call then finds no
    // cells and does nothing.
    _placedAt.reset();
}

GridCell* Building::GetPivotCell() const {
    return _placedAt && Grid() ? Grid()->GetCell(*_placedAt) : nullptr;
}

std::vector<GridCell*> Building::GetOccupiedCells() const {
    if (!GetPivotCell()) return {};
    return Grid()->GetCells(*_placedAt, Size());
}

std::vector<GridCell*> Building::GetSurroundingWalkableCells() const {
    if (!GetPivotCell()) return {};
    const std::vector<GridCell*> footprint = GetOccupiedCells();
    // One cell more on each side: a 2 by 1 building at (3, 4) asks for 4 by 3 cells from (2, 3).
    // Without its own two cells at most ten remain, and fewer at the edge of the grid.
    std::vector<GridCell*> ring = Grid()->GetCells(*_placedAt - 1, Size() + 2);
    std::erase_if(
        ring, [&](GridCell* cell) { return !cell->IsWalkable() || std::ranges::count(footprint, cell) > 0; });
    return ring;
}

GridCell* Building::GetNearestWalkableCell(Vec3 startPos) const {
    const std::vector<GridCell*> ring = GetSurroundingWalkableCells();
    // A building that is walled in or not placed has no such cell, and taking the minimum of an
    // empty list is undefined.
    if (ring.empty()) return nullptr;
    return std::ranges::min(
        ring, {}, [&](GridCell* cell) { return glm::distance(cell->GetCenterPosition(), startPos); });
}

Ref<Building> Building::GetExistingBuildingAtPosition(Vec3 position) const {
    const GridCell* cell = Grid() ? Grid()->GetCell(Grid()->GetGridPosition(position)) : nullptr;
    return cell ? cell->GetBuilding() : nullptr;
}

bool Building::CanUpgrade() const {
    const BuildingStatRecord* row = MergeRow(_buildingId, 1, _buildingStar + 1);
    // Compares the row's own star, so a row found for a different star doesn't count as the next
    // one.
    return row && row->Star == _buildingStar + 1;
}

void Building::UpgradeBuilding(int starIncrease) {
    AudioManager::Instance()->PlaySFX("sfx_tower_upgrade");
    const BuildingStatRecord* row = MergeRow(_buildingId, _buildingLevel, _buildingStar + starIncrease);
    if (row && row->Star > _buildingStar) {
        // Takes the star from the row and not from the sum. If star 2 plus 3 is answered with a
        // row of star 4, the building ends at 4 and its stats match.
        _buildingStar = row->Star;
        row->ApplyStat(*_unit);
    }
    // Runs even when the star has not risen, so the view always gets the star that now holds.
    if (const auto view = TowerViewOf(_unit)) view->Upgrade(_buildingStar);
}

void Building::ShowCanUpgradeVisual() {
    if (_upgradeVisual) _upgradeVisual->SetActive(true);
}

void Building::HideCanUpgradeVisual() {
    if (_upgradeVisual) _upgradeVisual->SetActive(false);
}

void Building::ShowSelectedUpgradeVisual() {
    // Sets the scale outright instead of multiplying, so repeated calls don't add up. Hiding sets
    // it to 1, whatever it was before.
    GetTransform().SetLocalScale(Vec3(kSelectedScale));
}

void Building::HideSelectedUpgradeVisual() {
    GetTransform().SetLocalScale(Vec3(1));
}

void Building::ShowRange(bool isShown) {
    if (_rangeShootPreview) _rangeShootPreview->GetObject().SetActive(isShown);
}

// Dragging calls this with false and starting the unit with true, so the view leaves its dragged
// look only once the building is placed in play. Units whose renderer is no tower view are passed
// over.
void Building::PoseView(bool isPlaced) {
    const auto view = TowerViewOf(_unit);
    if (!view) return;
    view->SetPoseByStar(_buildingStar);
    view->SetPlaced(isPlaced);
}
