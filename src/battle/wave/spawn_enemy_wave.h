// One wave of a map and its spawn points. The wave's object, with their markers under it, is switched
// on only while the wave is prepared.
#pragma once

#include <string>
#include <vector>

#include "battle/grid/pathfinding.h"
#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class Label;
class SpriteIndicator;
class SpriteRenderer;

/// Where a number of enemies of one kind come from. Times are seconds.
class SpawnEnemyPosition : public Component {
public:
    static void Describe(Fields<SpawnEnemyPosition>& fields);

    /// Names the template and the row of the enemy table.
    const std::string& EnemyId() const { return _enemyId; }
    int Count() const { return _count; }
    float Delay() const { return _delay; }
    float SpawnInterval() const { return _spawnInterval; }
    /// Enemies scatter this far on x and z.
    float Radius() const { return _radius; }

    /// Enemies that are on their way keep the route that they started with.
    const Route& Path() const { return _path; }
    void SetupPath(Route path) { _path = std::move(path); }

    /// Fills in the marker.
    void Setup();
    /// A pause holds back the next enemy, but not the waits between them.
    Task<> Spawn();

private:
    void SpawnOne(Vec3 center);

    std::string _enemyId;
    int _count = 0;
    float _delay = 0;
    float _spawnInterval = 0.5f;
    float _radius = 2;
    Ref<SpriteRenderer> _icon;
    Ref<Label> _txtCount;
    Ref<SpriteIndicator> _indicator;
    Route _path;
};

class SpawnEnemyWave : public Component {
public:
    static void Describe(Fields<SpawnEnemyWave>& fields);

    const std::vector<Ref<SpawnEnemyPosition>>& LstSpawnEnemyPosition() const {
        return _lstSpawnEnemyPosition;
    }
    /// Takes the spawn points from the objects below.
    void GetAllSpawnEnemyPosition();

    void Show();
    /// Hides the markers and starts every spawn point. Returns how many enemies will come.
    int SpawnEnemy();

private:
    std::vector<Ref<SpawnEnemyPosition>> _lstSpawnEnemyPosition;
};
