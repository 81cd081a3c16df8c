// How weapons, projectiles and explosions find their targets: a trigger area on the same object, and
// the list of units that were alive and passed the filters when they entered it.
//
// The list keeps entry order between sorts. It may hold units that have died since
// the last sort, and it holds a unit once for each of its colliders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

class Collider;

namespace TD {

class RadarRenderer;
class Unit;
class Weapon;
struct DealDamageData;

class Radar : public Component {
public:
    /// A weapon's radar shares its filters with the radars of its shots.
    using Filter = std::shared_ptr<std::vector<std::string>>;

    static void Describe(Fields<Radar>& fields);

    const Filter& LstTargetTeam() const { return _lstTargetTeam; }
    void SetLstTargetTeam(Filter teamIds) { _lstTargetTeam = std::move(teamIds); }
    const Filter& LstTargetGroup() const { return _lstTargetGroup; }
    void SetLstTargetGroup(Filter groupIds) { _lstTargetGroup = std::move(groupIds); }
    const Filter& LstTargetId() const { return _lstTargetId; }
    void SetLstTargetId(Filter unitIds) { _lstTargetId = std::move(unitIds); }
    void Setup(Filter lstTargetTeam, Filter lstTargetGroup);
    /// Whether any of the three filters names the unit.
    bool IsTarget(const Unit& unit) const;

    /// World units, with the salt.
    float Range() const { return _range; }
    /// Salts the range and makes it the object's scale, so the area should have radius 1.
    void SetRange(float range);
    Ref<RadarRenderer> GetRadarRenderer() const { return _radarRenderer; }

    const std::vector<Ref<Unit>>& LstTarget() const { return _lstTarget; }
    /// Null when there is none.
    Ref<Unit> FirstTarget() const { return _lstTarget.empty() ? Ref<Unit>() : _lstTarget.front(); }
    void AddTarget(Ref<Unit> unit);
    /// Drops the dead and puts the nearest first.
    void Sort();

    /// Hits the first `limit` of the units listed now, or all of them when it is 0 or less.
    void HitTargets(Ref<Weapon> weaponBy, const DealDamageData& recipe, int limit = 0);

    Event<Ref<Unit>> OnTargetEnter;
    /// Also for units that never were targets.
    Event<Ref<Unit>> OnTargetExit;

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnColliderEnter(Ref<Collider> collider);
    void OnColliderExit(Ref<Collider> collider);

    Filter _lstTargetTeam = std::make_shared<Filter::element_type>();
    Filter _lstTargetGroup = std::make_shared<Filter::element_type>();
    Filter _lstTargetId = std::make_shared<Filter::element_type>();
    float _range = 1;
    float _rangeSaltRandom = 0;  // the most by which chance changes a range that is set
    Ref<RadarRenderer> _radarRenderer;
    std::vector<Ref<Unit>> _lstTarget;
    std::vector<Ref<Unit>> _spareList;  // memory for `HitTargets`
};

}  // namespace TD
