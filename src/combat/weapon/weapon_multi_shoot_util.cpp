/*
 * Works out where each shot of a volley starts, flies and ends, then fires it through the weapon.
 * The cone and multi-target patterns read the radar's list in its present order, so they rely on
 * the sort done when the attack began. Rain needs only the radar's range and the muzzle.
 */
#include "combat/weapon/weapon_multi_shoot_util.h"

#include <cmath>

#include "combat/unit/unit.h"
#include "combat/view/weapon_shoot_point.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "engine/math/random.h"

namespace TD::WeaponMultiShootUtil {

namespace {

Vec2 DirectionAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Folding the sum of two draws makes a radius as likely as its circle is long.
Vec2 RandomPointInUnitDisc() {
    RandomGenerator& random = GlobalRandom();
    const float angle = random.Value() * (2 * kPi);
    // Draws of 0.9 and 0.6 sum to 1.5, which folds back to 0.5. A single draw used as the radius
    // would crowd the points around the centre.
    const float sum = random.Value() + random.Value();
    return DirectionAt(angle) * (sum > 1 ? 2 - sum : sum);
}

}  // namespace

void ShootCone(Weapon& weapon) {
    const Ref<Unit> target = weapon.GetRadar()->FirstTarget();
    // Reached with an empty list when the weapon needs no target; a cone then fires nothing.
    if (!target) return;

    const int count = weapon.GetProjectileNumber();
    const Vec2 start = weapon.ShootPoint()->GetPoint(target);
    const Vec2 goal = target->GetGoalPoint();
    const Vec2 aim = Normalized(goal - start);
    const float aimAngle = std::atan2(aim.y, aim.x) * kRadToDeg;
    const float distance = glm::distance(start, goal);
    // The angle is shared among the gaps between shots, so 30 degrees over four shots gives steps
    // of 10. One shot has no gap, and dividing by it must be avoided.
    const float step = count > 1 ? weapon.Data().RangedData.ConeSpreadAngle / (count - 1) : 0;

    for (int i = 0; i < count; ++i) {
        // `count / 2` is a whole-number division: four shots fly at -20, -10, 0 and 10 degrees
        // from the aim, three at -15, 0 and 15.
        const Vec2 direction = DirectionAt((aimAngle + step * (i - count / 2)) * kDegToRad);
        weapon.RangedShootOne({.Target = target,
                               .StartPos = start,
                               .Direction = direction,
                               .TargetPos = start + distance * direction});
    }
}

void ShootMultiTarget(Weapon& weapon) {
    const int count = weapon.GetProjectileNumber();
    const std::vector<Ref<Unit>>& targets = weapon.GetRadar()->LstTarget();
    // The list is the radar's own, not a copy, so its size is read again on each pass.
    for (int i = 0; i < count && i < std::ssize(targets); ++i) {
        const Ref<Unit> target = targets[i];
        // Asked for each target, since a muzzle's place may depend on it.
        const Vec2 start = weapon.ShootPoint()->GetPoint(target);
        const Vec2 goal = target->GetGoalPoint();
        weapon.RangedShootOne(
            {.Target = target, .StartPos = start, .Direction = Normalized(goal - start), .TargetPos = goal});
    }
}

void ShootRain(Weapon& weapon) {
    const WeaponRangedData& ranged = weapon.Data().RangedData;
    const Vec2 slant = Normalized(Vec2(1, -2));
    const Vec2 centre = weapon.ShootPoint()->GetPoint(nullptr);
    const int count = weapon.GetProjectileNumber();

    for (int i = 0; i < count; ++i) {
        // The disc has radius 1, so a range of 4 puts landings at most 2 units from the muzzle.
        const Vec2 landing = centre + RandomPointInUnitDisc() * weapon.GetRadar()->Range() * 0.5f;
        // `slant` has length 1, so `RainHeight` is measured along the path: with 5 the shot starts
        // about 2.24 to the left of its landing and 4.47 above it.
        weapon.RangedShootOne({.StartPos = landing - ranged.RainHeight * slant,
                               .Direction = slant,
                               .TargetPos = landing,
                               .StopAtTarget = true,
                               .ExploseOnComplete = ranged.ExploseOnComplete});
    }
}

}  // namespace TD::WeaponMultiShootUtil
