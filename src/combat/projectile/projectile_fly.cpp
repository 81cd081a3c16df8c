/*
 * Moves a shot's object tick by tick and ends the flight by calling `Explode` on the projectile.
 * `Start` takes what the flight needs from the shot's parameters and clears what the last flight
 * left, since one flight object serves every set-up; `UpdateDt` then works out the next point,
 * turns the object and places it. Straight and arc flights hold the course fixed at `Start`, while
 * homing and beam flights read the target's position anew each tick.
 */
#include "combat/projectile/projectile_fly.h"

#include "combat/projectile/projectile.h"
#include "combat/unit/unit.h"
#include "combat/view/weapon_shoot_point.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"

namespace TD {

namespace {

// World units from the goal within which a shot has arrived.
constexpr float kStraightStopDistance = 0.05f;
constexpr float kHomingStopDistance = 0.1f;

/// Seconds by which an arc lands ahead of the end of its life time.
constexpr float kArcLandingLead = 0.05f;

/// Whether any point of the step lies within `distance` of `goal`, so that a long step cannot jump it.
bool PassesNear(Vec2 from, Vec2 step, Vec2 goal, float distance) {
    // Finds the point of the step closest to the goal by projecting onto it, clamped to the step's
    // two ends. From (0, 0) with step (1, 0) and goal (0.5, 0.02), `nearest` is 0.5 and the
    // distance 0.02, so a limit of 0.05 counts as arrival although the step ends far beyond. A
    // zero step would divide by zero, so it tests the start alone.
    const float lengthSquared = glm::dot(step, step);
    const float nearest = lengthSquared > 0 ? Clamp01(glm::dot(goal - from, step) / lengthSquared) : 0;
    return glm::distance(from + step * nearest, goal) < distance;
}

}  // namespace

Vec2 ProjectileFly::Position() const {
    return _projectile.GetTransform().Position();
}

void ProjectileFly::PlaceAt(Vec2 position) const {
    _projectile.GetTransform().SetPosition({position, 0});
}

void ProjectileFly::RotateTowards(Vec2 direction) const {
    _projectile.GetTransform().SetRotation(Utils::RotateToDirection({direction, 0}, 1));
}

void StraightFly::Start() {
    _direction = _projectile.Param().Direction;
    _isComplete = false;
    RotateTowards(_direction);
}

void StraightFly::UpdateDt(float dt) {
    // An arrived shot that does not explode on completion rests at its goal from here on.
    if (_isComplete) return;
    const ProjectileFlyParam& param = _projectile.Param();
    const Vec2 from = Position();
    const Vec2 step = _direction * _projectile.Data().Speed * dt * Define::GlobalSpeedScale;
    _isComplete = param.StopAtTarget && PassesNear(from, step, param.TargetPos, kStraightStopDistance);
    // Snaps to the goal on arrival, because the full step could end past it.
    PlaceAt(_isComplete ? param.TargetPos : from + step);
    if (_isComplete && param.ExploseOnComplete) _projectile.Explode();
}

Vec2 ArcFly::CalculateParabola(Vec2 start, Vec2 end, float height, float t) {
    // The lift is 0 at both ends and full in the middle: with `height` 3 and `t` 0.25, `fromPeak`
    // is -0.25 and the lift 3 x 0.75 = 2.25.
    const float fromPeak = t - 0.5f;
    return Lerp(start, end, Clamp01(t)) + Vec2(0, height * (1 - 4 * fromPeak * fromPeak));
}

void ArcFly::Start() {
    _timeRun = 0;
    _startPos = Position();
    _targetPos = _projectile.Param().TargetPos;
    // A life time of 10 gives 9.95 seconds of flight. At 0.05 or less the duration is not
    // positive, so the first update explodes at the goal and never reaches the division by it.
    _duration = _projectile.Data().LifeTime - kArcLandingLead;
    _maxHeightY = _projectile.Data().ArcMaxHeightY;
}

void ArcFly::UpdateDt(float dt) {
    // Tested before the time advances, so the explosion comes on the tick after the one that
    // completes the arc.
    if (_timeRun >= _duration) {
        PlaceAt(_targetPos);
        return _projectile.Explode();
    }
    _timeRun += dt;
    const Vec2 next = CalculateParabola(_startPos, _targetPos, _maxHeightY, _timeRun / _duration);
    // The heading is the change from the old position, so the turn must come before `PlaceAt`.
    RotateTowards(next - Position());
    PlaceAt(next);
}

void HomingFly::Start() {
    _target = _projectile.Param().Target;
}

void HomingFly::UpdateDt(float dt) {
    // A shot that loses its target explodes where it is instead of flying on.
    if (!_target || !_target->IsAlive()) return _projectile.Explode();
    const Vec2 goal = _target->GetGoalPoint();
    const Vec2 from = Position();
    const Vec2 next = MoveTowards(from, goal, _projectile.Data().Speed * dt);
    RotateTowards(Normalized(goal - from));
    PlaceAt(next);
    if (glm::distance(next, goal) < kHomingStopDistance) _projectile.Explode();
}

void HitScanFly::UpdateTarget() {
    const Ref<Weapon> weapon = _projectile.GetWeapon();
    _target = weapon ? weapon->GetRadar()->FirstTarget() : Ref<Unit>();
}

void HitScanFly::UpdateDt(float) {
    const Ref<Weapon> weapon = _projectile.GetWeapon();
    const Ref<Unit> owner = AttackerOf(weapon);
    // The beam ends with its owner. The weapon is used below without a check of its own, which
    // counts on `AttackerOf` giving no owner for a null weapon.
    if (!owner || !owner->IsAlive()) return _projectile.Explode();
    // Asked for again each tick, so the beam passes to the next target without a new shot.
    UpdateTarget();
    if (!_target) return _projectile.Explode();

    const Vec2 muzzle = weapon->ShootPoint()->GetPoint(_target);
    PlaceAt(muzzle);
    RotateTowards(_target->GetGoalPoint() - muzzle);
}

}  // namespace TD
