/*
 * Keeps a list of units in step with a trigger area and deals hits to them. Colliders that enter
 * are traced to their units, filtered and appended; those that leave take their entry with them.
 * `Sort` cleans and orders that list by distance, and `HitTargets` strikes from its front, so a
 * caller that wants the nearest units hit must sort first.
 */
#include "combat/weapon/radar.h"

#include <algorithm>
#include <stdexcept>

#include "combat/unit/unit.h"
#include "combat/unit/unit_collider.h"
#include "combat/view/radar_renderer.h"
#include "engine/math/random.h"
#include "engine/trigger/trigger_area.h"

/// A list of ids. A copy of a radar gets lists of its own.
template <>
struct Codec<TD::Radar::Filter>
    : NullableCodec<TD::Radar::Filter, std::vector<std::string>, &MakeShared<std::vector<std::string>>> {};

namespace TD {

namespace {

// A null filter names nobody, just as an empty one does.
bool Names(const Radar::Filter& filter, const std::string& id) {
    return filter && std::ranges::find(*filter, id) != filter->end();
}

// Null for a collider that has no `UnitCollider` beside it, so both trigger handlers test the
// result.
Ref<Unit> UnitOf(const Collider& collider) {
    const Ref<UnitCollider> link = collider.GetComponent<UnitCollider>();
    return link ? link->GetUnit() : Ref<Unit>();
}

}  // namespace

void Radar::Describe(Fields<Radar>& fields) {
    fields.Optional("_lstTargetTeam", &Radar::_lstTargetTeam);
    fields.Optional("_lstTargetGroup", &Radar::_lstTargetGroup);
    fields.Optional("_lstTargetId", &Radar::_lstTargetId);
    fields.Optional("_range", &Radar::_range);
    fields.Optional("_radarRenderer", &Radar::_radarRenderer);
    fields.Optional("_rangeSaltRandom", &Radar::_rangeSaltRandom);
}

void Radar::OnCreate() {
    const Ref<TriggerArea> area = GetComponent<TriggerArea>();
    if (!area) throw std::logic_error("a radar needs a TriggerArea on its object");
    area->OnEnter.Add(this, &Radar::OnColliderEnter);
    area->OnExit.Add(this, &Radar::OnColliderExit);
}

void Radar::OnDisable() {
    // Listeners of `OnTargetExit` are not told about units dropped this way.
    _lstTarget.clear();
}

void Radar::Setup(Filter lstTargetTeam, Filter lstTargetGroup) {
    _lstTargetTeam = std::move(lstTargetTeam);
    _lstTargetGroup = std::move(lstTargetGroup);
}

bool Radar::IsTarget(const Unit& unit) const {
    return Names(_lstTargetTeam, unit.TeamId()) || Names(_lstTargetGroup, unit.UnitGroup()) ||
           Names(_lstTargetId, unit.ID());
}

void Radar::SetRange(float range) {
    // Drawn anew on each call and added to the range passed in, so repeated calls do not drift: 5
    // with a salt of 0.5 stays between 4.5 and 5.5.
    const float salt = _rangeSaltRandom > 0 ? GlobalRandom().Range(-_rangeSaltRandom, _rangeSaltRandom) : 0;
    _range = range + salt;
    GetTransform().SetLocalScale({_range, _range, 1});
    if (_radarRenderer) _radarRenderer->SetRange(_range);
}

// Neither the filters nor duplicates are checked here. The unit is listed before the event, so
// listeners already find it.
void Radar::AddTarget(Ref<Unit> unit) {
    _lstTarget.push_back(unit);
    OnTargetEnter.Invoke(unit);
}

void Radar::Sort() {
    struct Ranked {
        float distance;
        Ref<Unit> unit;
    };
    // Nothing here calls out, so one list serves every radar.
    static std::vector<Ranked> ranking;
    ranking.clear();

    const Vec3 centre = GetTransform().Position();
    for (const Ref<Unit> unit : _lstTarget) {
        if (unit && unit->IsAlive())
            ranking.push_back({glm::distance(centre, unit->GetTransform().Position()), unit});
    }
    // Units at equal distance may come out in either order, as this sort is not stable.
    std::ranges::sort(ranking, {}, &Ranked::distance);
    _lstTarget.resize(ranking.size());
    std::ranges::transform(ranking, _lstTarget.begin(), &Ranked::unit);
}

void Radar::HitTargets(Ref<Weapon> weaponBy, const DealDamageData& recipe, int limit) {
    // The listeners of a hit may take units off the list, so the walk is over a copy.
    std::vector<Ref<Unit>> victims = std::move(_spareList);
    // With five units listed, a limit of 2 takes the first two, while 0 or 7 takes all five.
    const bool isLimited = limit > 0 && limit < std::ssize(_lstTarget);
    victims.assign(_lstTarget.begin(), isLimited ? _lstTarget.begin() + limit : _lstTarget.end());
    for (const Ref<Unit> unit : victims) {
        // Tested when its turn comes, since an earlier hit may have deactivated this unit.
        if (unit && unit->GetObject().IsActiveInHierarchy()) unit->TakeDamage(weaponBy, recipe);
    }
    // Returns the memory for the next call. The list was moved out meanwhile, so a listener that
    // calls this method again fills a vector of its own and leaves this walk intact.
    _spareList = std::move(victims);
}

void Radar::OnColliderEnter(Ref<Collider> collider) {
    const Ref<Unit> unit = UnitOf(*collider);
    if (unit && unit->IsAlive() && IsTarget(*unit)) AddTarget(unit);
}

// Neither life nor filters are tested, so a unit that died or changed team inside the area still
// comes off the list.
void Radar::OnColliderExit(Ref<Collider> collider) {
    const Ref<Unit> unit = UnitOf(*collider);
    if (!unit) return;
    // Removes one entry for one collider; a unit listed for two stays until the second leaves.
    Utils::EraseFirst(_lstTarget, unit);
    OnTargetExit.Invoke(unit);
}

}  // namespace TD
