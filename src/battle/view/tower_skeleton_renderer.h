// A tower's view: it wears its star, stands still while it is dragged and celebrates a merge.
//
// The rig has an idle, an attack and a level-up for each star, named like "lv2idle".
#pragma once

#include "battle/building/tower_view.h"
#include "combat/view/unit_skeleton_renderer.h"

class TowerWeaponRenderer;

class TowerSkeletonRenderer : public TD::UnitSkeletonRenderer, public ITowerView {
public:
    static void Describe(Fields<TowerSkeletonRenderer>& fields);

    /// Chooses the animations without playing one.
    void SetStar(int star);
    void SetPoseByStar(int star) override;
    /// Until the level-up is over, nothing else is played, another level-up neither.
    Task<> Upgrade(int star) override;

    bool IsPlaced() const { return _isPlaced; }
    void SetPlaced(bool placed) override;

    // These freeze and free the weapon too.
    bool IsAnimationPaused() const { return _isAnimationPaused; }
    void PauseAnimation();
    void ResumeAnimation();
    /// Also the scale with which it resumes.
    void SetTimeScale(float timeScale) override;

    void PlayAnim(std::string_view animName) override;
    void Appear() override { PlayOnce(_appearName, _appearAnim); }
    void Idle() override { PlayAnim(StarPrefix() + _idleName); }
    void Walk() override;
    /// The star's attack, whatever the name, and then `Idle`.
    void Attack(std::string_view animName) override;
    void TakeDamage() override { PlayOnce(_takeDamageName, _takeDamageAnim); }
    /// Weapons have no death of their own, so this hides the weapon until the next pose.
    void Die() override;

private:
    std::string StarPrefix() const { return "lv" + std::to_string(_star); }
    bool MayStart(std::string_view animName) const { return !_isUpgrading && animName != _currentAnim; }
    void PlayOnce(const std::string& name, const RigAnimation* animation);
    void MoveIfPlaced() { _isPlaced ? ResumeAnimation() : PauseAnimation(); }

    std::string _levelUpName = "lvlup";
    int _star = 1;
    Ref<TowerWeaponRenderer> _weaponRenderer;
    bool _isPlaced = false;
    bool _isAnimationPaused = false;
    float _savedTimeScale = 1;
    bool _isUpgrading = false;
};
