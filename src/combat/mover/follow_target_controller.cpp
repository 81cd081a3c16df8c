/*
 * Steers a unit toward a target picked from groups of units in order of priority. Each tick
 * `UpdateDT` either stops the agent, when the unit is paused or may attack, or calls `Pursue`,
 * which refreshes the target and its position and then walks or idles. The choice of target and
 * the agent's path run on separate timers that share `_loopTime` as their period. `Play` switches
 * the agent on and makes the first path due at once, and `Reset` forgets the target and switches
 * the agent off.
 */
#include "combat/mover/follow_target_controller.h"

#include <algorithm>
#include <limits>

#include "combat/core/td_object_manager.h"
#include "combat/core/utils.h"
#include "combat/unit/unit.h"
#include "combat/view/unit_renderer.h"
#include "combat/weapon/weapon.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation_agent.h"

// Stands ahead of `Describe`, because an explicit specialization must be declared before the first
// use that would instantiate the template.
template <>
struct Codec<TD::FollowTargetController::Priorities>
    : NullableCodec<TD::FollowTargetController::Priorities, std::vector<TD::TargetWeight>,
                    &MakeShared<std::vector<TD::TargetWeight>>> {};

namespace TD {

namespace {

bool IsInPlay(Ref<Unit> unit) {
    return unit && unit->GetObject().IsActive() && unit->IsAlive();
}

// Must return a reference to a lasting list: `RandomOf` takes `begin` and `end` from two separate
// calls, and both have to belong to the same vector.
const std::vector<Ref<Unit>>& UnitsOf(const std::string& groupId) {
    return TDObjectManager::Instance()->GetUnitsByUnitGroup(groupId);
}

Ref<Unit> RandomOf(const TargetWeight& level) {
    std::vector<Ref<Unit>> candidates;
    for (const std::string& groupId : level.GroupIds)
        candidates.insert(candidates.end(), UnitsOf(groupId).begin(), UnitsOf(groupId).end());
    if (candidates.empty()) return {};
    // Relies on `Range` leaving out its upper bound: with three candidates the index has to be 0,
    // 1 or 2.
    return candidates[GlobalRandom().Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

void TargetWeight::Describe(Fields<TargetWeight>& fields) {
    fields.Required("GroupIds", &TargetWeight::GroupIds);
}

void FollowTargetController::Describe(Fields<FollowTargetController>& fields) {
    fields.Base<UnitController>();
    fields.Optional("_agent", &FollowTargetController::_agent);
    fields.Optional("_lstSortingTarget", &FollowTargetController::_lstSortingTarget);
    fields.Optional("_aroundRadius", &FollowTargetController::_aroundRadius);
    fields.Optional("_targetSalt", &FollowTargetController::_targetSalt);
    fields.Optional("_loopTime", &FollowTargetController::_loopTime);
    fields.Optional("_pauseWhenCanAttack", &FollowTargetController::_pauseWhenCanAttack);
    fields.Optional("_targetFind", &FollowTargetController::_targetFind);
}

void FollowTargetController::Play() {
    if (!_agent) return;
    _agent->SetAvoidance(NavigationAgent::Avoidance::Low);
    // `RunByAgent` shows the facing through the renderer instead, from the agent's velocity.
    _agent->SetTurnsObject(false);
    OnAgent();
    _timer = _loopTime;
}

void FollowTargetController::UpdateDT(float dt) {
    if (!Pause && !CheckCanAttack()) {
        Pursue(dt);
    } else if (_agent) {
        _agent->SetStopped(true);
    }
    // In the unit's tick, so that a paused battle or a death holds the agent too.
    if (_agent) _agent->Advance(dt);
}

void FollowTargetController::Reset() {
    _target = nullptr;
    _timer = 0;
    _targetPos = Vec3(0);
    OffAgent();
}

void FollowTargetController::OnAgent() {
    if (_agent) _agent->SetEnabled(true);
}

void FollowTargetController::OffAgent() {
    if (_agent) _agent->SetEnabled(false);
}

// Empty weapon slots are skipped. With `_pauseWhenCanAttack` off this is false whatever the
// weapons say, so the unit keeps walking.
bool FollowTargetController::CheckCanAttack() const {
    return _pauseWhenCanAttack && std::ranges::any_of(_unit->Weapons(), [](Ref<Weapon> weapon) {
               return weapon && weapon->CanAttack();
           });
}

void FollowTargetController::FindTarget(float dt, bool force) {
    _timerRefreshTarget += dt;
    if (_timerRefreshTarget >= _loopTime) {
        _target = nullptr;
        _timerRefreshTarget = 0;
    }
    if (force || !IsInPlay(_target)) {
        const Ref<Unit> choice = ChooseTarget();
        // Makes a new path due at once when a forced choice or a lost target brings a different
        // one. After the periodic refresh above `_target` is already null, so the new choice waits
        // for the path timer.
        if (_agent && _target && choice != _target) _timer = _loopTime;
        _target = choice;
    }
    if (_target) _targetPos = _target->GetTransform().Position();
}

// Speed and destination reach the agent only once per `_loopTime`, so between paths it heads for
// where the target was at the last one.
void FollowTargetController::RunByAgent(float dt) {
    _timer += dt;
    if (_timer >= _loopTime) {
        _timer = 0;
        _agent->SetStopped(false);
        _agent->SetSpeed(_unit->GetSpeed() * Define::GlobalSpeedScale);
        _agent->SetDestination(_targetPos);
    } else if (_target) {
        // Lifts the stop that `UpdateDT` sets while a weapon can attack; otherwise the agent would
        // stand until the next path is due.
        _agent->SetStopped(false);
    }
    if (const auto view = _unit->Renderer()) {
        view->Rotate(Normalized(_agent->Velocity()));
        view->Walk();
    }
}

void FollowTargetController::RunStraight(float dt) {
    const Vec3 position = GetTransform().Position();
    GetTransform().SetPosition(position + Normalized(_targetPos - position) * _unit->GetSpeed() * dt *
                                              Define::GlobalSpeedScale);
    if (const auto view = _unit->Renderer()) view->Walk();
}

void FollowTargetController::Pursue(float dt) {
    FindTarget(dt, false);
    if (_target && DistanceTo(_targetPos) > _aroundRadius) return _agent ? RunByAgent(dt) : RunStraight(dt);
    if (const auto view = _unit->Renderer()) view->Idle();
}

// A level counts only when those before it yield nobody, so a far unit of the first level beats a
// near one of the second.
Ref<Unit> FollowTargetController::ChooseTarget() const {
    if (!_lstSortingTarget) return {};
    for (const TargetWeight& level : *_lstSortingTarget) {
        if (const Ref<Unit> choice = _targetFind == TargetFind::Random ? RandomOf(level) : NearestOf(level))
            return choice;
    }
    return {};
}

Ref<Unit> FollowTargetController::NearestOf(const TargetWeight& level) const {
    Ref<Unit> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const std::string& groupId : level.GroupIds) {
        for (const Ref<Unit> unit : UnitsOf(groupId)) {
            if (!IsInPlay(unit)) continue;
            const float distance = DistanceTo(unit->GetTransform().Position());
            // Compares across all groups of the level, and a tie keeps the earlier unit: of
            // distances 5, 3 and 3 the second wins.
            if (distance >= least) continue;
            nearest = unit;
            least = distance;
        }
    }
    return nearest;
}

// Measured in the plane, without z: from (0, 0, 5) to (3, 4, 0) is 5.
float FollowTargetController::DistanceTo(Vec3 point) const {
    return glm::length(Vec2(point - GetTransform().Position()));
}

}  // namespace TD
