// Picks a target from unit groups in order of priority and walks to it, straight or by a navigation agent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/mover/unit_controller.h"

class NavigationAgent;

namespace TD {

NAMED_ENUM(TargetFind, Nearest, Random);

/// One level of priority.
struct TargetWeight {
    static void Describe(Fields<TargetWeight>& fields);

    std::vector<std::string> GroupIds;
};

/// Chooses again every `_loopTime` seconds, and at once when its target is dead or switched off.
class FollowTargetController : public UnitController {
public:
    /// The first level first. Whoever hands a list over may go on changing it.
    using Priorities = std::shared_ptr<std::vector<TargetWeight>>;

    static void Describe(Fields<FollowTargetController>& fields);

    const Priorities& LstSortingTarget() const { return _lstSortingTarget; }
    Ref<Unit> Target() const { return _target; }
    /// How near to its target the unit idles.
    float AroundRadius() const { return _aroundRadius; }
    void SetAroundRadius(float radius) { _aroundRadius = radius; }
    float TargetSalt() const { return _targetSalt; }
    void SetTargetSalt(float salt) { _targetSalt = salt; }

    void Play() override;
    void UpdateDT(float dt) override;
    void ApplyControlled(bool isControlled) override { Pause = isControlled; }
    void Reset() override;

    void OnAgent();
    void OffAgent();
    /// Whether the unit stands still because one of its weapons has a target.
    bool CheckCanAttack() const;

    virtual void SetLstTargetWeight(Priorities list) { _lstSortingTarget = std::move(list); }
    /// `force` chooses again even when the target is still good.
    virtual void FindTarget(float dt, bool force);
    virtual void RunByAgent(float dt);
    /// Leaves the facing as it is.
    virtual void RunStraight(float dt);

private:
    void Pursue(float dt);
    Ref<Unit> ChooseTarget() const;
    Ref<Unit> NearestOf(const TargetWeight& level) const;
    float DistanceTo(Vec3 point) const;

    Ref<NavigationAgent> _agent;
    Priorities _lstSortingTarget = std::make_shared<Priorities::element_type>();
    Ref<Unit> _target;
    float _aroundRadius = 0;
    float _targetSalt = 0.2f;
    float _loopTime = 0.5f;  // seconds between two choices, and between two paths
    bool _pauseWhenCanAttack = true;
    TargetFind _targetFind = TargetFind::Nearest;
    float _timer = 0;  // since the last path
    float _timerRefreshTarget = 0;
    Vec3 _targetPos{};
};

}  // namespace TD
