// The recipe of a hit, and the impact and the heal that it turns into when it lands.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "combat/damage/status_effects.h"

namespace TD {

/// One impact. It points into the records it was made from, so it is not kept beyond its hit.
struct Damage {
    /// `addValue` + the attacker's attack in `Element` x (1 + `addPercent`), then the critical roll.
    void RollAmount(const Unit& attacker, float addPercent, double addValue, bool mayBeCritical);

    Ref<Weapon> WeaponBy;
    double Amount = 0;  // before the target's modifiers
    std::string_view Element;
    const UnitEffect* Effect = nullptr;
    bool IsCritical = false;
    double LifestealAmount = 0;
    const UnitEffect* LifestealEffect = nullptr;
};

/// One heal, as short-lived as an impact.
struct HealthRecovery {
    Ref<Weapon> WeaponBy;  // none for regeneration
    double Amount = 0;
    const UnitEffect* Effect = nullptr;
};

struct DamageData {
    static void Describe(Fields<DamageData>& fields);

    std::string Element;
    float AttackAddPercent = 0;
    double AttackAddValue = 0;
    bool IsCritical = true;  // whether it may be
    UnitEffect Effect;       // shown unless the impact kills
};

struct HealthRecoveryData {
    static void Describe(Fields<HealthRecoveryData>& fields);

    float AttackAddPercent = 0;
    float AttackAddValue = 0;
    UnitEffect Effect;
};

// `HOT` has no record and no effect.
NAMED_ENUM(DealDamageDataFlags, None = 0, Impact = 1, DOT = 2, Buff = 4, Knockback = 8, Stun = 16,
           HealthRecovery = 32, HOT = 64);

/// Each getter gives nothing when its part is not flagged, or when it needs the attacker's stats and
/// the weapon or its unit has been destroyed.
struct DealDamageData {
    static void Describe(Fields<DealDamageData>& fields);

    std::optional<Damage> GetImpact(Ref<Weapon> weaponBy) const;
    std::optional<TD::DOT> GetDOT(Ref<Weapon> weaponBy, Ref<Unit> target) const;
    std::optional<TD::Buff> GetBuff(Ref<Weapon> weaponBy, Ref<Unit> target) const;
    std::optional<TD::Knockback> GetKnockback(Ref<Weapon> weaponBy, Ref<Unit> target) const;
    std::optional<TD::Stun> GetStun(Ref<Weapon> weaponBy, Ref<Unit> target) const;
    std::optional<TD::HealthRecovery> GetHealthRecovery(Ref<Weapon> weaponBy) const;

    DealDamageDataFlags effects = DealDamageDataFlags::None;
    DamageData Impact;
    std::shared_ptr<DOTData> DOT = std::make_shared<DOTData>();
    std::shared_ptr<BuffData> Buff = std::make_shared<BuffData>();
    std::shared_ptr<KnockbackData> Knockback = std::make_shared<KnockbackData>();
    std::shared_ptr<StunData> Stun = std::make_shared<StunData>();
    HealthRecoveryData HealthRecovery;
};

/// The unit that holds `weapon`; null once either is destroyed.
Ref<Unit> AttackerOf(Ref<Weapon> weapon);

}  // namespace TD
