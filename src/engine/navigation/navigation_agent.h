// Walks an object to a destination, around obstacles, in the plane of the screen.
#pragma once

#include <deque>

#include "engine/navigation/route_finder.h"
#include "engine/trigger/trigger_area.h"

/// A shape that agents walk around while it is live.
class NavigationObstacle : public TriggerShape {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// It moves only when its owner calls `Advance`, so it stands still whenever its owner does. Switching
/// it off drops its path.
class NavigationAgent : public Component {
public:
    /// How many of the agents that it is bumping into it steps aside for: none, the nearest, or all.
    NAMED_MEMBER_ENUM(Avoidance, None, Low, High);

    static void Describe(Fields<NavigationAgent>& fields);

    /// World units a second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Avoidance GetAvoidance() const { return _avoidance; }
    void SetAvoidance(Avoidance avoidance) { _avoidance = avoidance; }
    /// Whether it points the object's x axis the way it walks. It never tilts the object.
    bool TurnsObject() const { return _turnsObject; }
    void SetTurnsObject(bool turnsObject) { _turnsObject = turnsObject; }

    /// A stopped agent keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    /// Plans a path around the obstacles as they stand now. It ends as near as the agent can get.
    void SetDestination(Vec2 destination);
    bool HasPath() const { return !_path.empty(); }
    void ClearPath() { _path.clear(); }

    /// Walks on for `dt` seconds, unless it is stopped or switched off.
    void Advance(float dt);
    /// During the last `Advance`.
    Vec2 Velocity() const { return _velocity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 Position() const { return GetTransform().Position(); }
    Vec2 NextPosition(float distance);
    /// Across `heading` and away from the agents in the way; at most 1 long.
    Vec2 Sidestep(Vec2 heading) const;
    RouteFinder Surroundings() const;

    float _speed = 1;
    float _radius = 0.25f;  // world units, whatever the object's scale
    Avoidance _avoidance = Avoidance::High;
    bool _turnsObject = true;
    bool _isStopped = false;
    std::deque<Vec2> _path;
    Vec2 _velocity{};
};
