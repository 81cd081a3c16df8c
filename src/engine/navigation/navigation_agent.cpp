/*
 * Walks agents along planned routes and lets them step around each other. Agents and obstacles
 * enter themselves in the shared `Navigation` lists while they are enabled. `SetDestination` plans
 * once around the obstacles, and each `Advance` then uses up the front of that path. Other agents
 * are no part of the plan: `Sidestep` deals with them anew at each step.
 */
#include "engine/navigation/navigation_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace {

/// The live ones; each takes itself out when it is switched off.
struct Navigation : System {
    static constexpr Phase kPhase = Phase::Never;

    static Navigation& Get() { return Runtime::Use<Navigation>(); }

    // Neither list owns its entries, so one left behind by a destroyed component would dangle.
    std::vector<const NavigationObstacle*> obstacles;
    std::vector<const NavigationAgent*> agents;
};

}  // namespace

void NavigationObstacle::OnEnable() {
    Navigation::Get().obstacles.push_back(this);
}

void NavigationObstacle::OnDisable() {
    std::erase(Navigation::Get().obstacles, this);
}

void NavigationAgent::Describe(Fields<NavigationAgent>& fields) {
    fields.Base<Component>();
    fields.Optional("Speed", &NavigationAgent::_speed);
    fields.Optional("Radius", &NavigationAgent::_radius);
    fields.Optional("Avoidance", &NavigationAgent::_avoidance);
    fields.Optional("TurnsObject", &NavigationAgent::_turnsObject);
}

void NavigationAgent::SetDestination(Vec2 destination) {
    const std::vector<Vec2> route = Surroundings().Find(Position(), destination);
    _path.assign(route.begin(), route.end());
}

void NavigationAgent::Advance(float dt) {
    // Cleared before the checks, so that an agent that does not walk reports no speed.
    _velocity = Vec2(0);
    if (!IsLive() || _isStopped || _path.empty() || dt <= 0 || _speed <= 0) return;

    Transform& transform = GetTransform();
    const Vec2 next = NextPosition(_speed * dt);
    _velocity = (next - Position()) / dt;
    transform.SetPosition({next, transform.Position().z});
    // Without movement there is no direction, and atan2(0, 0) would turn the object to face along
    // x.
    if (_turnsObject && _velocity != Vec2(0))
        transform.SetRotation(RotationZ(std::atan2(_velocity.y, _velocity.x) * kRadToDeg));
}

void NavigationAgent::OnEnable() {
    Navigation::Get().agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    std::erase(Navigation::Get().agents, this);
    ClearPath();
    _velocity = Vec2(0);
}

// Needs a path that is not empty. It spends `distance` waypoint by waypoint: with 1 to go and the
// next waypoint 0.4 away, that one is dropped and 0.6 is left for the leg after it.
Vec2 NavigationAgent::NextPosition(float distance) {
    Vec2 position = Position();
    while (glm::distance(position, _path.front()) <= distance) {
        distance -= glm::distance(position, _path.front());
        position = _path.front();
        _path.pop_front();
        if (_path.empty()) return position;
    }

    const Vec2 heading = Normalized(_path.front() - position);
    if (const Vec2 sidestep = Sidestep(heading); sidestep != Vec2(0)) {
        // A full sidestep is as long as the heading, so the agent veers by 45 degrees at an
        // unchanged speed.
        const Vec2 aside = position + Normalized(heading + sidestep) * distance;
        const RouteFinder surroundings = Surroundings();
        // The path is not planned again, so a sidestep must keep the next waypoint within a
        // straight walk.
        if (surroundings.IsClear(position, aside) && surroundings.IsClear(aside, _path.front())) return aside;
    }
    return position + heading * distance;
}

Vec2 NavigationAgent::Sidestep(Vec2 heading) const {
    if (_avoidance == Avoidance::None) return Vec2(0);
    const Vec2 left(-heading.y, heading.x);
    float push = 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (const NavigationAgent* other : Navigation::Get().agents) {
        const Vec2 gap = other->Position() - Position();
        const float distance = glm::length(gap);
        // It looks a body's width ahead, and never behind.
        if (other == this || distance > 2 * (_radius + other->_radius) || glm::dot(gap, heading) < 0)
            continue;
        // Positive when the other agent is on the left.
        const float across = glm::dot(gap, left);
        // Far enough to the side to be passed without touching.
        if (std::abs(across) > _radius + other->_radius) continue;

        const float away = across >= 0 ? -1 : 1;  // head on, both keep right
        if (_avoidance == Avoidance::High) {
            push += away;
        } else if (distance < nearest) {
            push = away;
            nearest = distance;
        }
    }
    // With High, two agents on the left and one on the right add up to -1, a step to the right;
    // one on each side cancel out, and the agent walks straight on.
    return left * std::clamp(push, -1.f, 1.f);
}

// Built afresh at each call, so it has the obstacles where they are now.
RouteFinder NavigationAgent::Surroundings() const {
    std::vector<Figure> figures;
    for (const NavigationObstacle* obstacle : Navigation::Get().obstacles)
        figures.push_back(obstacle->WorldFigure());
    return {std::move(figures), _radius};
}
