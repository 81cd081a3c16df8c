// The hero's view. Legs and body play on separate tracks, so he shoots while he runs.
#pragma once

#include <string>

#include "combat/view/unit_renderer.h"

class SkeletonAnimation;

class HeroRenderer : public TD::UnitRenderer {
public:
    static void Describe(Fields<HeroRenderer>& fields);

    Ref<SkeletonAnimation> SkeletonAnim() const { return _skeletonAnim; }
    /// Puts a gun into his hands: the rig's skin that shows it, and the name that its recoil ends in.
    void Hold(const std::string& skin, const std::string& weaponName);

    /// Unlike other units he is drawn facing left, and straight up or down turns him that way.
    void Rotate(TD::Direction direction) override;
    void Rotate(Vec2 direction) override;
    void SetTimeScale(float timeScale) override;

    void Idle() override { PlayLegs(Legs::Idle, _legIdleName); }
    void Walk() override { PlayLegs(Legs::Walk, _legRunName); }
    /// The recoil of the gun that he holds, whatever the name.
    void Attack(std::string_view animName) override;

    void PlayAnim(std::string_view /*animName*/) override {}
    void Appear() override {}
    void TakeDamage() override {}
    void Die() override {}
    void UpdateDt(float /*dt*/) override {}

private:
    enum class Legs { Unset, Idle, Walk };

    void PlayLegs(Legs legs, const std::string& animName);

    Ref<SkeletonAnimation> _skeletonAnim;
    int _legTrack = 0;
    int _bodyTrack = 1;
    std::string _weaponName = "pistol";
    std::string _bodyAttackPrefix = "body_atk_";
    std::string _legIdleName = "leg_idle";
    std::string _legRunName = "leg_run";
    Legs _legs = Legs::Unset;
};
