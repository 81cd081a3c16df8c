// One tree of a row. It shakes and sheds leaves when an enemy brushes past, and when it is cut.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class Map;
class ParticleSystem;
class RowTree;
class SpriteRenderer;

class SingleTree : public Component {
public:
    static void Describe(Fields<SingleTree>& fields);

    Ref<SpriteRenderer> GetSpriteRenderer() const { return _spriteRenderer; }
    /// The cell of its foot, known from its first frame on.
    Vec2Int CellPosition() const { return _cellPosition; }
    Vec2Int GetGridPositionFromWorld(Vec3 worldPosition) const;

    void StartEnemyDetection();
    void StopEnemyDetection() { _enemyCheckCoroutine.Stop(); }
    void ResumeEnemyDetection() { StartEnemyDetection(); }
    void PauseEnemyDetection() { StopEnemyDetection(); }
    /// Restarts a running check.
    void SetCheckInterval(float interval);
    /// In its own cell, or the one left or right of it.
    bool HasEnemyNearBy() const;

    /// Nothing while it is shaking.
    void Shake();
    bool IsShaking() const { return _isShaking; }

private:
    void OnStart() override;
    Routine CheckForEnemies();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<RowTree> _tree;
    float _shakeDuration = 0.4f;
    float _shakeStrength = 15;  // degrees
    int _vibrato = 10;
    Ref<ParticleSystem> _leafDrop;
    Ref<Transform> _pivotRoot;
    Ref<Transform> _pivotTop;
    float _checkInterval = 0.6f;

    Quat _originalRotation = kNoRotation;
    Vec2Int _cellPosition{0};
    bool _isShaking = false;
    Routine _enemyCheckCoroutine;
    Ref<Map> _map;
};
