// A weapon view that plays a skeleton's animations on track 0.
#pragma once

#include <string>

#include "combat/view/weapon_renderer.h"

struct RigAnimation;
class SkeletonAnimation;

namespace TD {

class WeaponSkeletonRenderer : public WeaponRenderer {
public:
    static void Describe(Fields<WeaponSkeletonRenderer>& fields);

    void UpdateDt(float dt) override;
    void Idle() override;
    /// An empty name means the view's own attack. `Idle` follows after `_attackTime`, however long
    /// the animation is.
    void Attack(std::string_view atkName) override;

protected:
    void OnCreate() override;

    /// Counts the attack down; true on the tick that ends it.
    bool CountAttackDown(float dt);

    Ref<SkeletonAnimation> _skeletonAnim;
    std::string _idleName = "idle";
    std::string _attackName = "atk";
    float _attackTime = 1;  // seconds
    // Rigs are never unloaded.
    const RigAnimation* _idleAnim = nullptr;
    const RigAnimation* _attackAnim = nullptr;
    std::string _currentAnim;
    float _attackTimeCD = 0;
};

}  // namespace TD
