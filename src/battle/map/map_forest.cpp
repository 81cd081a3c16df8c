// The map's forest: cutting it for land, and telling its trees where the enemies are.
#include <algorithm>
#include <limits>

#include "battle/grid/grid_map.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "engine/task/waits.h"
#include "engine/tween/tween.h"

namespace {

constexpr std::string_view kEnemyTeam = "Mouse";
// A tree's own check runs apart from this one, by default every 0.6 s too, so a tree may first
// shake about 1.2 s after an enemy comes near.
constexpr float kWatchInterval = 0.6f;

constexpr float kRowDepth = 1.2f;
// Both the length of one rise and the wait between rows in `ExpandLand`, so that the steps follow
// on from each other.
constexpr float kSecondsPerRow = 0.2f;

void RaiseByOneRow(Ref<Transform> body, float limit = std::numeric_limits<float>::max()) {
    // The next row's step may begin a frame before this one's tween ends, and must lose no height.
    Tweens::Complete(body);
    // With the spawn points at y 4 and a limit of 4.5 the goal is 4.5, not 5.2; the fog passes no
    // limit.
    Tweens::PositionY(body, std::min(body->Position().y + kRowDepth, limit), kSecondsPerRow);
}

}  // namespace

bool Map::CanExpand() const {
    return !_isExpanding && GetCurrentTree();
}

Ref<RowTree> Map::GetCurrentTree() const {
    // The signed size matters: an empty forest compares 0 with -1 and gives null, where an
    // unsigned size would wrap round.
    return _expandedIndex < std::ssize(_lstTree) - 1 ? _lstTree[_expandedIndex] : nullptr;
}

std::vector<Ref<RowTree>> Map::RowsForOneAxe() const {
    std::vector<Ref<RowTree>> rows;
    // Of five rows, with two to an axe and the index at 3, this takes row 3 alone, as row 4 is the
    // last.
    for (int i = _expandedIndex; i < std::ssize(_lstTree) - 1 && std::ssize(rows) < _rowTreeExpand; ++i)
        rows.push_back(_lstTree[i]);
    return rows;
}

Task<bool> Map::ExpandLand() {
    if (!CanExpand()) co_return false;
    _isExpanding = true;
    // The list is a copy made before the first cut, so raising `_expandedIndex` inside the loop
    // doesn't change which rows fall.
    for (const Ref<RowTree> row : RowsForOneAxe()) {
        row->StopShakeInterval();
        AnimMoveFog();
        row->CloseEyes();
        // Not awaited: the row goes on felling its trees by itself while the loop moves to the
        // next.
        row->StartExpand();
        SetupSpawnPosition();
        co_await WaitSeconds(kSecondsPerRow);
        ++_expandedIndex;
    }
    UpdatePath();
    DrawPath();
    // The last row is never cut, so the index still names a row here.
    _lstTree[_expandedIndex]->StartShakeInterval();
    EnsureEnemyPositionUpdateActive();
    _isExpanding = false;
    co_return true;
}

void Map::HighlightTree() {
    for (const Ref<RowTree> row : RowsForOneAxe()) row->HighlightSelecting();
}

void Map::UnhighlightTree() {
    for (const Ref<RowTree> row : RowsForOneAxe()) row->UnHighlightTree();
}

void Map::AnimMoveFog() {
    RaiseByOneRow(_transFog);
}

void Map::SetupSpawnPosition() {
    RaiseByOneRow(_wavesContainer, TransMax->Position().y);
}

Vec2Int Map::GetGridPositionFromWorld(Vec3 worldPosition) const {
    return _gridMap->GetGridPosition(worldPosition);
}

void Map::StartEnemyPositionUpdate() {
    StopEnemyPositionUpdate();
    _enemyPositionUpdateCoroutine = WatchEnemies();
}

void Map::StopEnemyPositionUpdate() {
    _enemyPositionUpdateCoroutine.Stop();
}

void Map::EnsureEnemyPositionUpdateActive() {
    if (!_enemyPositionUpdateCoroutine.IsRunning()) StartEnemyPositionUpdate();
}

Routine Map::WatchEnemies() {
    for (;;) {
        co_await WaitSeconds(kWatchInterval);
        // Clearing and refilling run without a wait in between, so trees read whole sets. Without
        // a manager the set stays empty, and stopping the routine leaves the last set in place.
        _enemyOccupiedCells.clear();
        if (!TD::TDObjectManager::IsInstanceValid()) continue;
        for (const Ref<TD::Unit> enemy : TD::TDObjectManager::Instance()->GetUnitsByTeam(kEnemyTeam)) {
            if (!enemy || !enemy->GetObject().IsActiveInHierarchy()) continue;
            const Vec2Int cell = GetGridPositionFromWorld(enemy->GetTransform().Position());
            _enemyOccupiedCells.emplace(cell.x, cell.y);
        }
    }
}
