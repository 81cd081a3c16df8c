// Walks an enemy along its route to the main building.
//
// What its first weapon's radar holds decides each tick. For anything alive but the main building it
// stands and fights. With only the main building in reach it takes one of the attack slots around it and
// walks there, or stays where it is while all are taken. Otherwise it follows its route.
#pragma once

#include "battle/grid/pathfinding.h"
#include "combat/mover/attack_position_allocator.h"
#include "combat/mover/unit_controller.h"

class PathFollowController : public TD::UnitController {
public:
    PathFollowController();
    static void Describe(Fields<PathFollowController>& fields);

    /// The attack slot stays held, also while the unit waits in its pool.
    void Play() override;
    void UpdateDT(float dt) override;
    void ApplyControlled(bool isControlled) override { Pause = isControlled; }

    /// Its last point becomes the target. An empty route leaves the target as it was.
    void SetupPath(Route path);
    /// Searches a new route to the target. Without one the enemy stands until a later search finds one.
    void UpdatePath();
    Vec3 TargetPosition() const { return _targetPosition; }
    /// Also searches the route.
    void SetTargetPosition(Vec3 position);

    bool CheckCanAttack() const;

private:
    enum class Sight { Nothing, MainBuilding, Defender };

    void OnDestroy() override { ReleaseSlot(); }

    Sight Look() const;
    void RestartPath();
    void March(float dt);
    void Besiege(float dt);
    void StandAndFight();
    /// False while all slots are taken.
    bool HoldSlot();
    void ReleaseSlot();
    void MoveAlongPath(float dt);
    void Arrive();
    float DistanceTo(Vec3 point) const { return glm::distance(GetTransform().Position(), point); }
    void Idle() const;

    float _reachedDistance = 0.1f;
    float _repathInterval = 1;  // seconds
    Vec3 _targetPosition{0};
    bool _autoRepath = false;
    bool _pauseWhenCanAttack = true;
    BuildingFilter _lstIgnoreBuilding;  // passable for its own searches, beside the map's filter

    Route _currentPath;
    size_t _pathIndex = 0;
    float _repathTimer = 0;
    bool _reachedTarget = false;
    int _attackSlot = TD::AttackPositionAllocator::kNoPosition;
};
