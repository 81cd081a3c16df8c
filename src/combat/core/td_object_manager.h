// The battle's one loop over its objects, their pools, and the lists of units by team and by group.
//
// The tick runs from the newest object to the oldest. One that joins during the tick is first
// advanced in the next frame; one that leaves is not advanced again, and nobody else is disturbed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/core/td_object.h"
#include "combat/core/td_resource_manager.h"
#include "foundation/pool/bex_object_pool.h"
#include "foundation/singleton/singleton.h"

namespace TD {

/// A flag that can also be held, so that a popup which closes lifts neither the pause of another nor
/// that of the battle's end.
class PauseFlag {
public:
    operator bool() const { return _isSet || _isFinal || !_holders.empty(); }
    void operator=(bool isSet) { _isSet = isSet; }
    void SetForGood() { _isFinal = true; }

    /// A holder counts once, however often it asks.
    void Hold(const Object& holder) { _holders.push_back(&holder); }
    void Release(const Object& holder) { std::erase(_holders, &holder); }

private:
    bool _isSet = false;
    bool _isFinal = false;
    std::vector<const Object*> _holders;  // only compared
};

/// A create for an id without a template logs the id and gives a null ref. A return puts the object
/// into the pool it came from, and does nothing when it is there already.
class TDObjectManager : public ManualSingletonMono<TDObjectManager> {
public:
    using UnitList = std::vector<Ref<Unit>>;

    static void Describe(Fields<TDObjectManager>& fields);

    Ref<TDResourceManager> TdResourceManager() const { return _tdResourceManager; }
    void SetTdResourceManager(Ref<TDResourceManager> provider) { _tdResourceManager = provider; }

    BexObjectPool<Unit>& GetUnitPool(std::string_view id);
    /// Reset and in the tick; the caller places, configures and plays it.
    Ref<Unit> CreateUnit(std::string_view id);
    /// Puts a unit that no pool made into the tick, unless it is there.
    Ref<Unit> AddUnit(Ref<Unit> unit);
    /// A unit that no pool made joins the pool of its id.
    void ReturnUnit(Ref<Unit> unit);

    BexObjectPool<Projectile>& GetProjectilePool(std::string_view id);
    Ref<Projectile> CreateProjectile(std::string_view id);
    void ReturnProjectile(Ref<Projectile> projectile);

    BexObjectPool<Explosion>& GetExplosionPool(std::string_view id);
    Ref<Explosion> CreateExplosion(std::string_view id);
    void ReturnExplosion(Ref<Explosion> explosion);

    BexObjectPool<VisualEffectObject>& GetVisualEffectPool(std::string_view id);
    /// Not in the tick: the unit that carries it advances it.
    Ref<VisualEffectObject> CreateVisualEffect(std::string_view id);
    void ReturnVisualEffect(Ref<VisualEffectObject> effect);

    Ref<DamageNumber> GetDamageNumber();
    void ReturnDamageNumber(Ref<DamageNumber> number);

    BexObjectPool<Coin>& GetGoldDropPool();
    Ref<Coin> CreateGoldDrop(Ref<Unit> enemy);
    void ReturnGoldDrop(Ref<Coin> coin);

    /// Adding twice lists twice.
    void AddUnitToFilter(Ref<Unit> unit);
    void RemoveUnitFromFilter(Ref<Unit> unit);
    /// The live list of played units that have not died: copy it before a walk that may kill or
    /// spawn. For an id that no unit has had yet, an empty list that stays empty.
    const UnitList& GetUnitsByTeam(std::string_view teamId) const;
    const UnitList& GetUnitsByUnitGroup(std::string_view unitGroupId) const;

    /// While set, the tick advances nothing.
    PauseFlag IsPause;

private:
    template <class T>
    using ById = std::map<std::string, T, std::less<>>;
    template <class T>
    using Pools = ById<BexObjectPool<T>>;

    void OnUpdate(float dt) override;

    template <class T>
    BexObjectPool<T>& PoolOf(Pools<T>& pools, std::string_view id, Ref<Transform> container,
                             Ref<T> (TDResourceManager::*findTemplate)(std::string_view) const);
    template <class T>
    static Ref<T> Take(BexObjectPool<T>& pool, std::string_view kind, std::string_view id);
    template <class T>
    void GiveBack(BexObjectPool<T>& pool, Ref<T> object);
    static const std::string& HomeOf(const TDObject& object);
    BexObjectPool<DamageNumber>& GetDamageNumberPool();

    template <class T>
    Ref<T> JoinTick(Ref<T> object);
    void LeaveTick(TDObject& object);
    void CloseGaps();

    Ref<TDResourceManager> _tdResourceManager;
    Ref<Transform> _unitContainer;
    Ref<Transform> _projectileContainer;
    Ref<Transform> _explosionContainer;
    Ref<Transform> _visualEffectContainer;
    Ref<Transform> _damageNumberContainer;
    Ref<Transform> _goldDropContainer;

    /// An object that leaves turns its entry to null; the next tick closes the gaps.
    std::vector<Ref<TDObject>> _lstTDObjects;

    Pools<Unit> _unitPools;
    Pools<Projectile> _projectilePools;
    Pools<Explosion> _explosionPools;
    Pools<VisualEffectObject> _visualEffectPools;
    std::optional<BexObjectPool<DamageNumber>> _poolDamageNumber;
    std::optional<BexObjectPool<Coin>> _poolGoldDrop;

    ById<UnitList> _dctUnitByTeam;
    ById<UnitList> _dctUnitByUnitGroup;
};

}  // namespace TD
