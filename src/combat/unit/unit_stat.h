// A unit's base numbers and the additive bonuses that abilities and buffs pile onto them.
//
// Health, attack and damage are doubles; rates, speeds and times are floats. A percentage is a
// fraction: 0.1 is ten per cent more.
#pragma once

#include <string>

#include "combat/unit/unit_effect.h"

namespace TD {

/// Regeneration.
struct HealthOTData {
    static void Describe(Fields<HealthOTData>& fields);

    float Interval = 0;
    float RecoveryPercent = 0;  // of maximum health, each interval
    UnitEffect Effect;
};

struct LifestealData {
    static void Describe(Fields<LifestealData>& fields);

    float Percent = 0;  // of the impact dealt
    UnitEffect Effect;
};

struct UnitStat {
    static void Describe(Fields<UnitStat>& fields);

    double MaxHP = 0;
    float Speed = 0;
    double Attack = 0;
    float CritRate = 0;
    float CritDamage = 1;  // a critical hit multiplies by 1 + this
    HealthOTData HPRecover;
    LifestealData LifeSteal;
};

struct UnitStatBonus {
    static void Describe(Fields<UnitStatBonus>& fields);

    void Merge(const UnitStatBonus& other) { Add(other, 1); }
    /// Element entries stay in their maps, at 0 after a full reverse.
    void RemoveMerge(const UnitStatBonus& other) { Add(other, -1); }

    float HPAddPercent = 0;
    double HPAddValue = 0;
    float SpeedAddPercent = 0;
    float SpeedAddValue = 0;
    float AttackAddPercent = 0;
    double AttackAddValue = 0;
    float CritRateAddPercent = 0;
    float CritRateAddValue = 0;
    float CritDamageAddPercent = 0;
    float CritDamageAddValue = 0;
    float TakeDamageAddPercent = 0;
    double TakeDamageAddValue = 0;
    float HealAddPercent = 0;
    double HealAddValue = 0;  // joins the percentage; it is not added to the amount
    float HPRecoveryIntervalAddPercent = 0;
    float HPRecoveryAddPercent = 0;
    float HPRecoveryPercentAddValue = 0;
    float LifeStealAddPercent = 0;
    float LifeStealPercentAddValue = 0;

    // By damage element, which is any text; the empty one too.
    OrderedMap<std::string, float> DctDamageElementAddPercent;
    OrderedMap<std::string, double> DctDamageElementAddValue;
    OrderedMap<std::string, float> DctTakeDamageElementAddPercent;
    OrderedMap<std::string, double> DctTakeDamageElementAddValue;

private:
    void Add(const UnitStatBonus& other, float sign);
};

}  // namespace TD
