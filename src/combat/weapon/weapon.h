// What lets a unit hurt others. Every weapon runs one cycle: it waits out its cool-down, starts an
// attack, and after the wind-up strikes the units in its radar or fires a volley.
#pragma once

#include <memory>

#include "combat/weapon/weapon_data.h"
#include "engine/core/scene_object.h"

namespace TD {

class Radar;
class WeaponRenderer;
class WeaponShootPoint;
class WeaponSound;

class Weapon : public Component {
public:
    static void Describe(Fields<Weapon>& fields);

    Ref<Unit> GetUnit() const { return _unit; }
    void SetUnit(Ref<Unit> unit) { _unit = unit; }
    Ref<Radar> GetRadar() const { return _radar; }
    /// A ranged weapon must have one.
    Ref<WeaponShootPoint> ShootPoint() const { return _shootPoint; }
    WeaponData& Data() { return *_data; }
    const WeaponData& Data() const { return *_data; }
    WeaponBonus& Bonus() { return _bonus; }
    const WeaponBonus& Bonus() const { return _bonus; }
    /// Between the start of an attack and its strike or volley.
    bool IsAttacking() const { return _isAttacking; }

    virtual void Play();
    /// The only way by which a changed range reaches the radar.
    virtual void ApplyAttackRange();
    void UpdateDt(float dt);
    /// A change either way drops the attack in progress and restarts the cool-down.
    void ApplyControlled(bool isControlled);
    /// Back to the start of the cool-down.
    void Reset();

    float GetAttackSpeed() const;
    float GetAttackRange() const;
    /// Seconds; infinite at an attack speed of 0.
    float GetMaxCoolDown() const;
    float GetCoolDown() const { return GetMaxCoolDown() - _timer; }
    int GetProjectileNumber() const;
    float GetLifeStealPercent() const;
    const UnitEffect& GetLifeStealEffect() const { return _data->LifeSteal.Effect; }
    /// Units that have died since the last attack began still count.
    bool CanAttack() const;

    void PlayAttackAnim();
    /// Silent: a weapon is heard when its attack lands, not when it starts.
    void PlayAttackSound() {}
    /// Fires one volley in the record's pattern.
    void RangedShoot();
    void RangedShootOne(const ProjectileFlyParam& param);

    bool Pause = false;

private:
    bool IsRanged() const { return _data->WeaponType == WeaponType::Ranged; }
    bool LacksTarget() const;
    void UpdateCycle(float dt);
    void StartAttack();
    void MeleeStrike();

    Ref<Unit> _unit;
    Ref<WeaponRenderer> _renderer;
    Ref<Radar> _radar;
    Ref<WeaponShootPoint> _shootPoint;
    Ref<WeaponSound> _sound;
    std::shared_ptr<WeaponData> _data = std::make_shared<WeaponData>();  // shared with shots in flight
    WeaponBonus _bonus;
    bool _isAttacking = false;
    float _timer = 0;  // seconds since the cool-down or the wind-up began
};

}  // namespace TD
