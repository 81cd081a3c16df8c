// A unit view that plays a skeleton's animations on track 0.
#pragma once

#include <string>

#include "combat/view/unit_renderer.h"

struct RigAnimation;
class SkeletonAnimation;

namespace TD {

/// A state whose animation the rig lacks is ignored.
class UnitSkeletonRenderer : public UnitRenderer {
public:
    static void Describe(Fields<UnitSkeletonRenderer>& fields);

    /// Loops it.
    void PlayAnim(std::string_view animName) override;
    void SetTimeScale(float timeScale) override;
    void Appear() override { Enter(_appearName, _appearAnim, false); }
    void Idle() override { Enter(_idleName, _idleAnim, true); }
    void Walk() override { Enter(_walkName, _walkAnim, true); }
    /// Plays the view's own attack from its start, whatever the name, and then `Idle`.
    void Attack(std::string_view animName) override;
    void TakeDamage() override { Enter(_takeDamageName, _takeDamageAnim, false); }
    void Die() override { Enter(_dieName, _dieAnim, false); }
    void UpdateDt(float /*dt*/) override {}

protected:
    void OnCreate() override;

    /// Starts `animation` unless it is missing or `name` is the current one.
    void Enter(const std::string& name, const RigAnimation* animation, bool loop);

    Ref<SkeletonAnimation> _skeAnim;
    std::string _appearName = "appear";
    std::string _idleName = "idle";
    std::string _walkName = "walk";
    std::string _attackName = "atk";
    std::string _takeDamageName = "hit";
    std::string _dieName = "die";
    std::string _currentAnim;

    // Rigs are never unloaded.
    const RigAnimation* _appearAnim = nullptr;
    const RigAnimation* _idleAnim = nullptr;
    const RigAnimation* _walkAnim = nullptr;
    const RigAnimation* _attackAnim = nullptr;
    const RigAnimation* _takeDamageAnim = nullptr;
    const RigAnimation* _dieAnim = nullptr;
};

}  // namespace TD
