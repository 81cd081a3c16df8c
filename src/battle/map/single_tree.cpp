/*
 * Makes a tree shake when an enemy is close. While detection is on, a loop wakes every
 * `_checkInterval`, looks in the map's set of enemy cells around the tree's own cell, and calls
 * `Shake` on a hit. The cell and the rest rotation are taken once in `OnStart`, so detection
 * relies on that having run, and on the map's enemy watch to keep the set fresh.
 */
#include "battle/map/single_tree.h"

#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/task/waits.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kShakeRandomness = 90;

}  // namespace

void SingleTree::Describe(Fields<SingleTree>& fields) {
    fields.Required("_spriteRenderer", &SingleTree::_spriteRenderer);
    fields.Required("_tree", &SingleTree::_tree);
    fields.Optional("_shakeDuration", &SingleTree::_shakeDuration);
    fields.Optional("_shakeStrength", &SingleTree::_shakeStrength);
    fields.Optional("_vibrato", &SingleTree::_vibrato);
    fields.Required("_leafDrop", &SingleTree::_leafDrop);
    fields.Required("_pivotRoot", &SingleTree::_pivotRoot);
    fields.Optional("_pivotTop", &SingleTree::_pivotTop);
    fields.Optional("_checkInterval", &SingleTree::_checkInterval);
}

void SingleTree::OnStart() {
    _map = _tree->GetMap();
    _originalRotation = GetTransform().LocalRotation();
    if (_map) _cellPosition = GetGridPositionFromWorld(_pivotRoot->Position());
}

Vec2Int SingleTree::GetGridPositionFromWorld(Vec3 worldPosition) const {
    return _tree->GetMap()->GetGridPositionFromWorld(worldPosition);
}

void SingleTree::StartEnemyDetection() {
    StopEnemyDetection();
    _enemyCheckCoroutine = CheckForEnemies();
}

void SingleTree::SetCheckInterval(float interval) {
    _checkInterval = interval;
    // A wait already under way would keep the old interval; the restart begins a full new one.
    if (_enemyCheckCoroutine.IsRunning()) StartEnemyDetection();
}

Routine SingleTree::CheckForEnemies() {
    for (;;) {
        co_await WaitSeconds(_checkInterval);
        if (HasEnemyNearBy()) Shake();
    }
}

bool SingleTree::HasEnemyNearBy() const {
    if (!_map) return false;
    // Rows above and below don't count: a tree in cell (4, 7) looks at (3, 7), (4, 7) and (5, 7).
    const auto hasEnemy = [&](int x) { return _map->EnemyOccupiedCells().contains({x, _cellPosition.y}); };
    return hasEnemy(_cellPosition.x) || hasEnemy(_cellPosition.x - 1) || hasEnemy(_cellPosition.x + 1);
}

void SingleTree::Shake() {
    if (_isShaking) return;
    _isShaking = true;
    _leafDrop->Clear();
    // A killed tween stops wherever it is, so the rest rotation is put back before the shake
    // starts.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalRotation(_originalRotation);
    Tweens::ShakeRotation(GetTransform(), _shakeStrength, _shakeDuration, _vibrato, kShakeRandomness,
                          /*fadeOut=*/false)
        .WhenComplete([this] {
            // The shake doesn't fade out, so the tree is brought back to rest here before another
            // shake is let in.
            GetTransform().SetLocalRotation(_originalRotation);
            _isShaking = false;
        });
    _leafDrop->Play();
}
