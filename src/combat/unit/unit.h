// Whatever fights or can be hurt: the hero, enemies, towers, walls, troops and the main building.
// Kinds of unit differ only by their templates and parts.
//
// Health is stored as the damage received, and no stat is stored in its derived form, so a change
// to `Stat` or `StatBonus` shows at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/core/td_object.h"
#include "combat/damage/damage.h"
#include "combat/unit/unit_stat.h"

namespace TD {

class HealthBar;
class UnitAppear;
class UnitController;
class UnitDie;
class UnitRenderer;
class UnitSound;
class VisualEffectObject;

/// What `Unit::Setup` takes in place of the template's values.
struct UnitDefaultData {
    static void Describe(Fields<UnitDefaultData>& fields);

    std::string Id;
    std::string TeamId;
    std::string GroupId;
    std::shared_ptr<UnitStat> Stat = std::make_shared<UnitStat>();  // shared with the unit
    UnitStatBonus StatBonus;
    float EffectScale = 1;
    float Height = 1;
};

class Unit final : public TDObject {
public:
    static void Describe(Fields<Unit>& fields);

    /// Also the name of the unit's template and of its pool.
    const std::string& ID() const { return _id; }
    const std::string& TeamId() const { return _teamId; }
    const std::string& UnitGroup() const { return _unitGroup; }
    const std::string& GetPoolId() const override { return _id; }
    float EffectScale() const { return _effectScale; }
    /// Where shots aim.
    Vec2 GetGoalPoint() const { return GetTransform().Position(); }

    // Parts. Only the health bar is always there.

    Ref<UnitRenderer> Renderer() const { return _renderer; }
    Ref<UnitController> Controller() const { return _controller; }
    Ref<UnitSound> Sound() const { return _sound; }
    Ref<HealthBar> GetHealthBar() const { return _healthBar; }
    Ref<UnitAppear> GetUnitAppear() const { return _appear; }
    void SetUnitAppear(Ref<UnitAppear> appear) { _appear = appear; }
    Ref<UnitDie> GetUnitDie() const { return _die; }
    void SetUnitDie(Ref<UnitDie> die) { _die = die; }

    // Life.

    /// Resets the unit, takes over `data` and starts regeneration, which no other unit has.
    void Setup(const UnitDefaultData& data);
    /// Full health, no effects and no bonuses, on the weapons neither. Ids, `Stat`, weapons and
    /// listeners stay.
    void Reset();
    /// Lists the unit by team and group and starts its parts. It does not put it into the tick.
    void Play();
    void UpdateDt(float dt) override;
    /// The unit keeps ticking: its death phase follows, or without one its deletion.
    void Die();
    /// Back to the pool. Whoever deletes a living unit also calls `RemoveUnitFromFilter`.
    void Delete();

    // Weapons. The first is the main one.

    const std::vector<Ref<Weapon>>& Weapons() const { return _lstWeapon; }
    /// Takes the weapon's object under the unit's. It does not play the weapon.
    void AddWeapon(Ref<Weapon> weapon);
    void RemoveWeapon(int index, bool isDestroy);
    /// Null outside the list.
    Ref<Weapon> GetWeapon(int index) const;

    // Stats.

    UnitStat& Stat() { return *_stat; }
    const UnitStat& Stat() const { return *_stat; }
    UnitStatBonus& StatBonus() { return _statBonus; }
    const UnitStatBonus& StatBonus() const { return _statBonus; }

    double GetMaxHP() const { return _statBonus.HPAddValue + _stat->MaxHP * (1 + _statBonus.HPAddPercent); }
    float GetSpeed() const;
    double GetAttack() const;
    double GetAttack(std::string_view element) const;
    float GetCritRate() const;
    float GetCritDamage() const;
    float GetAttackAddPercentByElement(std::string_view element) const;
    double GetAttackAddValueByElement(std::string_view element) const;
    float GetTakeDamageAddPercentByElement(std::string_view element) const;
    double GetTakeDamageAddValueByElement(std::string_view element) const;
    float GetHPRecoveryInterval() const;
    /// Health regained each interval.
    double GetHPRecovery() const;
    float GetLifeStealPercent() const;
    const UnitEffect& GetLifeStealEffect() const { return _stat->LifeSteal.Effect; }

    // Health.

    bool IsAlive() const { return GetRemainHp() > 0; }
    double GetRemainHp() const { return GetMaxHP() - _damageReceive; }
    float GetHpRatio() const;
    /// Tells nobody, not even the health bar.
    void SetHPRatio(float ratio);

    /// One whole hit: impact, damage over time, buff, knock-back, stun, heal.
    void TakeDamage(Ref<Weapon> weaponBy, const DealDamageData& dealDamageData);
    void TakeDamage(const std::optional<Damage>& damage);
    void Heal(const std::optional<HealthRecovery>& healthRecovery);
    /// What the unit would lose or gain from an amount, after its own modifiers.
    double GetTakeDamage(double damage, std::string_view element) const;
    double GetHeal(double heal) const;

    // Status effects. An add drops an effect that would pass its stacking limit; a remove takes an
    // item of the unit's own list.

    /// Held by a knock-back or a stun in this tick.
    bool IsControlled() const { return _isControlled; }
    void SetIsControlled(bool isControlled) { _isControlled = isControlled; }

    const std::vector<Buff>& Buffs() const { return _lstBuffs; }
    bool AddBuff(std::optional<Buff> buff);
    void UpdateBuffs(float dt);
    void RemoveBuff(const Buff& buff);

    const std::vector<DOT>& DOTs() const { return _lstDOTs; }
    void AddDOT(std::optional<DOT> dot);
    void UpdateDOTs(float dt);
    void RemoveDOT(const DOT& dot);

    const std::vector<Knockback>& Knockbacks() const { return _lstKnockbacks; }
    void AddKnockback(std::optional<Knockback> knockback);
    void UpdateKnockbacks(float dt);
    void RemoveKnockback(const Knockback& knockback);

    const std::vector<Stun>& Stuns() const { return _lstStuns; }
    void AddStun(std::optional<Stun> stun);
    void UpdateStuns(float dt);
    void RemoveStun(const Stun& stun);

    // Visual effects. They go back to their pools when the unit dies, is deleted or is reset.

    const std::vector<Ref<VisualEffectObject>>& VisualEffects() const { return _lstVisualEffects; }
    /// Shows nothing for null, or on a dead unit.
    void AddEffect(const UnitEffect* effect);
    void AddVisualEffect(std::string_view id, float duration, bool permanent);
    void UpdateVisualEffects(float dt);
    void RemoveVisualEffect(Ref<VisualEffectObject> visualEffect);

    // Listeners stay through pooling: whoever takes a unit from its pool calls `Clear` before `Add`.

    Event<> OnDie;
    Event<> OnDelete;
    /// After `OnDie`, when the impact kills.
    Event<> OnTakeDamage;
    /// At the end of every tick, dead or alive.
    Event<float> OnUpdateDt;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void UpdateLiving(float dt);
    void ShowDamageNumber(double amount, bool isCritical) const;
    void RemoveAllVisualEffects();

    std::string _id;
    std::string _teamId;
    std::string _unitGroup;
    std::shared_ptr<UnitStat> _stat = std::make_shared<UnitStat>();
    double _damageReceive = 0;
    UnitStatBonus _statBonus;
    float _effectScale = 1;
    float _height = 1;
    bool _playOnStart = false;
    bool _isControlled = false;

    Ref<Transform> _dmgNumberPos;  // without it the unit shows no numbers
    Ref<UnitRenderer> _renderer;
    Ref<UnitController> _controller;
    Ref<UnitSound> _sound;
    Ref<HealthBar> _healthBar;
    Ref<UnitAppear> _appear;
    Ref<UnitDie> _die;
    std::vector<Ref<Weapon>> _lstWeapon;

    std::vector<Buff> _lstBuffs;
    std::vector<DOT> _lstDOTs;
    std::vector<Knockback> _lstKnockbacks;
    std::vector<Stun> _lstStuns;
    std::vector<Ref<VisualEffectObject>> _lstVisualEffects;
    std::unique_ptr<HealthOT> _healthOT;
};

}  // namespace TD
