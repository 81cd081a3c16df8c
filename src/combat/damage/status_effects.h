// What a hit can leave on a unit, and the unit's regeneration. Times are seconds of the unit's tick.
//
// An effect shares its record with the recipe that made it, so it follows a later change of the
// record and outlives the weapon. `Stackable` limits how many a unit carries, buffs by their `Id`
// and the others by their weapon; 0 or less is no limit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "combat/unit/unit_stat.h"

namespace TD {

class Unit;
class Weapon;

struct BuffData {
    static void Describe(Fields<BuffData>& fields);

    std::string Id;
    bool Pernament = false;
    float Duration = 0;  // 0 or less never expires
    int Stackable = 0;
    UnitEffect Effect;
    std::optional<UnitStatBonus> StatBonus;
};

/// Damage over time.
struct DOTData {
    static void Describe(Fields<DOTData>& fields);

    int Stackable = 0;
    float StartTime = 0;  // before the first hit
    float Interval = 0;
    float Duration = 0;
    bool Permanent = false;
    float DamageAddPercent = 0;
    double DamageAddValue = 0;
    bool IsCanCrit = true;
    std::string Element;
    UnitEffect Effect;  // shown with each hit
};

struct KnockbackData {
    static void Describe(Fields<KnockbackData>& fields);

    float Force = 0;  // a speed, on the scale of `Define::GlobalSpeedScale`
    float Duration = 0.5f;
    int Stackable = 1;
    UnitEffect Effect;
};

struct StunData {
    static void Describe(Fields<StunData>& fields);

    int Stackable = 0;
    float Duration = 0;
    UnitEffect Effect;
};

template <class Record>
class StatusEffect {
public:
    StatusEffect(std::shared_ptr<const Record> data, Ref<Weapon> weaponBy, Ref<Unit> target)
        : _data(std::move(data)), _weaponBy(weaponBy), _target(target) {}

    const Record& Data() const { return *_data; }
    Ref<Weapon> WeaponBy() const { return _weaponBy; }
    Ref<Unit> Target() const { return _target; }

protected:
    std::shared_ptr<const Record> _data;
    Ref<Weapon> _weaponBy;
    Ref<Unit> _target;
    float _time = 0;
};

class Buff : public StatusEffect<BuffData> {
public:
    using StatusEffect::StatusEffect;

    void Update(float dt) { _time += dt; }
    bool IsExpired() const { return !_data->Pernament && _data->Duration > 0 && _data->Duration <= _time; }

    void GiveTo(UnitStatBonus& bonus);
    /// Exactly what was given, also when an upgrade has rewritten the record since.
    void TakeBackFrom(UnitStatBonus& bonus) const;

private:
    std::optional<UnitStatBonus> _given;
};

class DOT : public StatusEffect<DOTData> {
public:
    using StatusEffect::StatusEffect;

    void UpdateDt(float dt);
    void DealDamage() const;
    bool IsExpired() const { return !_data->Permanent && _time >= _data->Duration; }

private:
    float _timeInterval = 0;
    bool _isStarted = false;
};

class Knockback : public StatusEffect<KnockbackData> {
public:
    /// Pushes away from where the attacker stands now.
    Knockback(std::shared_ptr<const KnockbackData> data, Ref<Weapon> weaponBy, Ref<Unit> target);

    void UpdateDt(float dt);
    bool IsExpired() const { return _time >= _data->Duration; }

private:
    Vec3 _direction{0};
};

class Stun : public StatusEffect<StunData> {
public:
    using StatusEffect::StatusEffect;

    void UpdateDt(float dt);
    bool IsExpired() const { return _time >= _data->Duration; }
};

/// Heals a unit at intervals. It asks the unit for both numbers every tick, so bonuses act at once.
class HealthOT {
public:
    HealthOT(Ref<Unit> by, UnitEffect effect) : By(by), Effect(std::move(effect)) {}

    void UpdateDt(float dt);

    Ref<Unit> By;
    UnitEffect Effect;

private:
    float _timeInterval = 0;
};

}  // namespace TD
