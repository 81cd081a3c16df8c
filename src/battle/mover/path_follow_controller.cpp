/*
 * Moves a unit point by point along a route, and breaks off to fight or to take an attack slot by
 * what its first weapon's radar holds. `UpdateDT` decides anew on each tick, so nothing of a fight
 * is remembered besides the held slot. Marching and besieging share one route, one index and one
 * target position: taking a slot overwrites the target with the slot's place and searches a route
 * there. `SetupPath` stores a route but leaves the index alone; `Play` or a new search sets that
 * back to the first point.
 */
#include "battle/mover/path_follow_controller.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/map/map.h"
#include "combat/unit/unit.h"
#include "combat/view/unit_renderer.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "gamedata/define/enums.h"

namespace {

using Allocator = TD::AttackPositionAllocator;

constexpr std::string_view kMainBuildingId = "MainBuilding";
/// From farther away an enemy has no claim on its slot, and asks anew.
constexpr float kSlotClaimDistance = 1.5f;

}  // namespace

PathFollowController::PathFollowController() : _lstIgnoreBuilding{VelBuildingId::Tree} {}

void PathFollowController::Describe(Fields<PathFollowController>& fields) {
    fields.Base<UnitController>();
    fields.Optional("_reachedDistance", &PathFollowController::_reachedDistance);
    fields.Optional("_repathInterval", &PathFollowController::_repathInterval);
    fields.Optional("_targetPosition", &PathFollowController::_targetPosition);
    fields.Optional("_autoRepath", &PathFollowController::_autoRepath);
    fields.Optional("_pauseWhenCanAttack", &PathFollowController::_pauseWhenCanAttack);
    fields.Optional("_lstIgnoreBuilding", &PathFollowController::_lstIgnoreBuilding);
}

void PathFollowController::Play() {
    RestartPath();
}

void PathFollowController::RestartPath() {
    _reachedTarget = false;
    _pathIndex = 0;
    _repathTimer = 0;
}

void PathFollowController::SetupPath(Route path) {
    _currentPath = std::move(path);
    if (!_currentPath.empty()) _targetPosition = _currentPath.back();
}

void PathFollowController::UpdatePath() {
    // A local copy, so that the unit's own additions do not get into the map's filter.
    BuildingFilter passable = BattleManager::Instance()->GetMap()->FilterIgnorePathFinding();
    passable.insert(passable.end(), _lstIgnoreBuilding.begin(), _lstIgnoreBuilding.end());
    // A failed search leaves an empty route. `MoveAlongPath` idles on that without setting
    // `_reachedTarget`, so `March` goes on searching if `_autoRepath` is set.
    _currentPath =
        Pathfinding::FindPath(GetTransform().Position(), _targetPosition, passable).value_or(Route{});
    RestartPath();
}

void PathFollowController::SetTargetPosition(Vec3 position) {
    _targetPosition = position;
    UpdatePath();
}

bool PathFollowController::CheckCanAttack() const {
    return _pauseWhenCanAttack && !_unit->IsControlled() &&
           std::ranges::any_of(_unit->Weapons(), [](Ref<TD::Weapon> weapon) { return weapon->CanAttack(); });
}

void PathFollowController::UpdateDT(float dt) {
    if (Pause) return Idle();
    switch (Look()) {
        case Sight::Defender: return StandAndFight();
        case Sight::MainBuilding: return Besiege(dt);
        case Sight::Nothing: return March(dt);
    }
}

// A living defender outranks the main building wherever it stands in the list: main building first
// and a soldier second still gives `Defender`. Empty and dead entries count for nothing. The unit
// must have a weapon at index 0.
PathFollowController::Sight PathFollowController::Look() const {
    Sight sight = Sight::Nothing;
    for (const Ref<TD::Unit> target : _unit->GetWeapon(0)->GetRadar()->LstTarget()) {
        if (!target || !target->IsAlive()) continue;
        if (target->ID() != kMainBuildingId) return Sight::Defender;
        sight = Sight::MainBuilding;
    }
    return sight;
}

void PathFollowController::March(float dt) {
    // After arrival there are no more searches here either, until `RestartPath` clears the flag.
    if (_reachedTarget) return Idle();
    if (_autoRepath && TD::Utils::Elapse(_repathTimer, dt, _repathInterval)) UpdatePath();
    MoveAlongPath(dt);
}

void PathFollowController::Besiege(float dt) {
    if (!HoldSlot()) return;
    // `HoldSlot` made the slot's place the target, so this is the distance to the slot.
    if (DistanceTo(_targetPosition) <= _reachedDistance) return StandAndFight();
    // While it walks to its slot the unit counts as controlled, for which `CheckCanAttack` answers
    // false. `StandAndFight` takes that back.
    _unit->SetIsControlled(true);
    MoveAlongPath(dt);
}

void PathFollowController::StandAndFight() {
    _unit->SetIsControlled(false);
    Idle();
}

// A held slot is kept only from nearby. At 1.5 units from it the claim stands; at 2 units the slot
// is given back, and a newly allocated one brings a new route search.
bool PathFollowController::HoldSlot() {
    Allocator& slots = *Allocator::Instance();
    if (_attackSlot != Allocator::kNoPosition) {
        if (DistanceTo(slots.GetPosition(_attackSlot)) <= kSlotClaimDistance) return true;
        // Must come before the next request, as `_attackSlot` has room for one number and the old
        // one would be lost.
        ReleaseSlot();
    }
    _attackSlot = slots.AllocatePosition();
    if (_attackSlot == Allocator::kNoPosition) return false;
    SetTargetPosition(slots.GetPosition(_attackSlot));
    return true;
}

// `OnDestroy` calls this whether or not a slot is held, and perhaps after the allocator is gone,
// hence the check.
void PathFollowController::ReleaseSlot() {
    if (const Ref<Allocator> slots = Allocator::Instance()) slots->ReleasePosition(_attackSlot);
    _attackSlot = Allocator::kNoPosition;
}

void PathFollowController::MoveAlongPath(float dt) {
    if (_pathIndex >= _currentPath.size()) return Idle();

    const Vec3 position = GetTransform().Position();
    const Vec3 point = _currentPath[_pathIndex];
    const float step = _unit->GetSpeed() * dt * TD::Define::GlobalSpeedScale;
    GetTransform().SetPosition(MoveTowards(position, point, step));
    if (const auto view = _unit->Renderer()) {
        // Uses the position from before the step. After a step that lands on the point, no
        // direction would be left to turn to.
        view->Rotate(Vec2(Normalized(point - position)));
        view->Walk();
    }
    // At most one point is passed in a tick. On a route of 3 points, reaching the one at index 2
    // makes the index 3, which is the size, and so the arrival.
    if (DistanceTo(point) <= _reachedDistance && ++_pathIndex == _currentPath.size()) Arrive();
}

void PathFollowController::Arrive() {
    _reachedTarget = true;
    const Ref<TD::Unit> target = _unit->GetWeapon(0)->GetRadar()->FirstTarget();
    if (const auto view = _unit->Renderer(); view && target && target->IsAlive())
        view->Rotate(Vec2(Normalized(target->GetTransform().Position() - GetTransform().Position())));
    Idle();
}

void PathFollowController::Idle() const {
    if (const auto view = _unit->Renderer()) view->Idle();
}
