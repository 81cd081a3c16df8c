/*
 * Lends out the battle's objects from pools and advances those in use once a frame. A create finds
 * or builds the pool for an id, takes an object and, for the kinds that tick, enters it in the
 * tick list. A return finds the same pool again, takes the object out of the tick and hands it
 * back. Three private fields of TDObject carry this: the id it was lent under, its place in the
 * tick list and whether it is pooled. The lists by team and group are separate and change only
 * through the filter methods.
 */
#include "combat/core/td_object_manager.h"

#include <algorithm>

#include "combat/core/coin.h"
#include "combat/feedback/damage_number.h"
#include "combat/projectile/explosion.h"
#include "combat/projectile/projectile.h"
#include "combat/unit/unit.h"
#include "combat/unit/visual_effect_object.h"
#include "platform/log.h"

namespace TD {

namespace {

// Uses find, not the subscript operator, so that asking about an unknown id adds no entry to the
// map.
const TDObjectManager::UnitList& ListOrEmpty(const auto& lists, std::string_view id) {
    static const TDObjectManager::UnitList kNone;
    const auto found = lists.find(id);
    return found == lists.end() ? kNone : found->second;
}

void Unlist(auto& lists, std::string_view id, Ref<Unit> unit) {
    if (const auto found = lists.find(id); found != lists.end()) Utils::EraseFirst(found->second, unit);
}

}  // namespace

void TDObjectManager::Describe(Fields<TDObjectManager>& fields) {
    fields.Optional("_tdResourceManager", &TDObjectManager::_tdResourceManager);
    fields.Required("_unitContainer", &TDObjectManager::_unitContainer);
    fields.Required("_projectileContainer", &TDObjectManager::_projectileContainer);
    fields.Required("_explosionContainer", &TDObjectManager::_explosionContainer);
    fields.Required("_visualEffectContainer", &TDObjectManager::_visualEffectContainer);
    fields.Required("_damageNumberContainer", &TDObjectManager::_damageNumberContainer);
    fields.Required("_goldDropContainer", &TDObjectManager::_goldDropContainer);
}

void TDObjectManager::OnUpdate(float dt) {
    // Tested once per frame: a pause set while the objects are being advanced takes effect in the
    // next frame.
    if (IsPause) return;
    // Places may shift only here, before the walk. During it, entries are just appended or set to
    // null, so the index stays valid.
    CloseGaps();
    for (size_t i = _lstTDObjects.size(); i-- > 0;) {
        // The plain pointer is taken out first because an update may create objects, and growing
        // the vector would move its entries.
        if (TDObject* object = _lstTDObjects[i].Get()) Guarded(*object, [&] { object->UpdateDt(dt); });
    }
}

template <class T>
Ref<T> TDObjectManager::JoinTick(Ref<T> object) {
    // An object that has a place keeps it, so joining twice does not advance it twice a frame.
    // Null passes through, which lets a failed create hand its result straight on.
    if (!object || object->_tickPlace) return object;
    // Matters for a unit that comes back through AddUnit: with the mark still set, its next return
    // would be ignored.
    object->_isPooled = false;
    object->_tickPlace = _lstTDObjects.size();
    _lstTDObjects.push_back(object);
    return object;
}

void TDObjectManager::LeaveTick(TDObject& object) {
    if (!object._tickPlace) return;
    _lstTDObjects[*object._tickPlace] = nullptr;
    object._tickPlace.reset();
}

void TDObjectManager::CloseGaps() {
    if (std::erase(_lstTDObjects, nullptr) == 0) return;
    // After an erase, the stored places are stale. If the second of three objects has left, the
    // third moves from place 2 to 1; with the old number, LeaveTick would write to the wrong
    // entry.
    for (size_t i = 0; i < _lstTDObjects.size(); ++i) _lstTDObjects[i]->_tickPlace = i;
}

// The member pointer names the resource manager's lookup for this kind of object, so one body
// serves all pools kept by id. The resource manager has to be set before the first pool is asked
// for.
template <class T>
BexObjectPool<T>& TDObjectManager::PoolOf(Pools<T>& pools, std::string_view id, Ref<Transform> container,
                                          Ref<T> (TDResourceManager::*findTemplate)(std::string_view) const) {
    auto found = pools.find(id);
    if (found == pools.end()) {
        const Ref<T> original = (*_tdResourceManager.*findTemplate)(id);
        // The pool is stored even when no template was found, so each id is looked up once. A
        // resource manager set later does not change pools that exist. Map entries stay put, so
        // references to a pool survive the adding of others.
        found = pools.try_emplace(std::string(id), original, container).first;
    }
    return found->second;
}

template <class T>
Ref<T> TDObjectManager::Take(BexObjectPool<T>& pool, std::string_view kind, std::string_view id) {
    const Ref<T> object = pool.Get();
    if (!object) {
        Log::Error("No {} template for \"{}\"", kind, id);
    } else if constexpr (std::is_base_of_v<TDObject, T>) {
        // Remembered so that the return goes to the pool that lent the object, whatever its
        // GetPoolId says by then.
        object->_originPoolId = id;
        object->_isPooled = false;
    }
    return object;
}

template <class T>
void TDObjectManager::GiveBack(BexObjectPool<T>& pool, Ref<T> object) {
    if (!object || object->_isPooled) return;
    // Set before the pool gets the object, so that a second return, even one made during Remove,
    // stops at the check above.
    object->_isPooled = true;
    LeaveTick(*object);
    pool.Remove(object);
}

// The object's own id serves only for one that no pool has lent, such as a unit brought in by
// AddUnit.
const std::string& TDObjectManager::HomeOf(const TDObject& object) {
    return object._originPoolId.empty() ? object.GetPoolId() : object._originPoolId;
}

BexObjectPool<Unit>& TDObjectManager::GetUnitPool(std::string_view id) {
    return PoolOf(_unitPools, id, _unitContainer, &TDResourceManager::GetUnit);
}

Ref<Unit> TDObjectManager::CreateUnit(std::string_view id) {
    const Ref<Unit> unit = Take(GetUnitPool(id), "unit", id);
    // Clears the unit's earlier life before it joins the tick.
    if (unit) unit->Reset();
    return JoinTick(unit);
}

Ref<Unit> TDObjectManager::AddUnit(Ref<Unit> unit) {
    return JoinTick(unit);
}

void TDObjectManager::ReturnUnit(Ref<Unit> unit) {
    // The unit must not be null: its home is read before GiveBack tests the ref. The same holds
    // for projectiles, explosions and visual effects.
    GiveBack(GetUnitPool(HomeOf(*unit)), unit);
}

BexObjectPool<Projectile>& TDObjectManager::GetProjectilePool(std::string_view id) {
    return PoolOf(_projectilePools, id, _projectileContainer, &TDResourceManager::GetProjectile);
}

Ref<Projectile> TDObjectManager::CreateProjectile(std::string_view id) {
    return JoinTick(Take(GetProjectilePool(id), "projectile", id));
}

void TDObjectManager::ReturnProjectile(Ref<Projectile> projectile) {
    GiveBack(GetProjectilePool(HomeOf(*projectile)), projectile);
}

BexObjectPool<Explosion>& TDObjectManager::GetExplosionPool(std::string_view id) {
    return PoolOf(_explosionPools, id, _explosionContainer, &TDResourceManager::GetExplosion);
}

Ref<Explosion> TDObjectManager::CreateExplosion(std::string_view id) {
    return JoinTick(Take(GetExplosionPool(id), "explosion", id));
}

void TDObjectManager::ReturnExplosion(Ref<Explosion> explosion) {
    GiveBack(GetExplosionPool(HomeOf(*explosion)), explosion);
}

BexObjectPool<VisualEffectObject>& TDObjectManager::GetVisualEffectPool(std::string_view id) {
    return PoolOf(_visualEffectPools, id, _visualEffectContainer, &TDResourceManager::GetVisualEffectObject);
}

Ref<VisualEffectObject> TDObjectManager::CreateVisualEffect(std::string_view id) {
    return Take(GetVisualEffectPool(id), "visual effect", id);
}

void TDObjectManager::ReturnVisualEffect(Ref<VisualEffectObject> effect) {
    GiveBack(GetVisualEffectPool(HomeOf(*effect)), effect);
}

BexObjectPool<DamageNumber>& TDObjectManager::GetDamageNumberPool() {
    // Built on first use, because it needs the resource manager, which may be set after this
    // component exists.
    if (!_poolDamageNumber)
        _poolDamageNumber.emplace(_tdResourceManager->GetDamageNumber(), _damageNumberContainer);
    return *_poolDamageNumber;
}

Ref<DamageNumber> TDObjectManager::GetDamageNumber() {
    return Take(GetDamageNumberPool(), "damage number", "DamageNumber");
}

void TDObjectManager::ReturnDamageNumber(Ref<DamageNumber> number) {
    // Goes straight to the pool, without the pooled mark or the tick that GiveBack deals with.
    GetDamageNumberPool().Remove(number);
}

BexObjectPool<Coin>& TDObjectManager::GetGoldDropPool() {
    if (!_poolGoldDrop) _poolGoldDrop.emplace(_tdResourceManager->GoldDropPrefab(), _goldDropContainer);
    return *_poolGoldDrop;
}

Ref<Coin> TDObjectManager::CreateGoldDrop(Ref<Unit> enemy) {
    const Ref<Coin> coin = Take(GetGoldDropPool(), "coin", "GoldDrop");
    // Set up before it joins the tick, so the coin knows its pool and its enemy by its first
    // update.
    if (coin) coin->Setup(GetGoldDropPool(), enemy);
    return JoinTick(coin);
}

void TDObjectManager::ReturnGoldDrop(Ref<Coin> coin) {
    // There is one coin pool, so no home has to be looked up, and a null ref is simply ignored.
    GiveBack(GetGoldDropPool(), coin);
}

void TDObjectManager::AddUnitToFilter(Ref<Unit> unit) {
    _dctUnitByTeam[unit->TeamId()].push_back(unit);
    _dctUnitByUnitGroup[unit->UnitGroup()].push_back(unit);
}

// Looks the unit up under its present team and group. They must be the same as when it was added,
// or its entry stays behind in the old list.
void TDObjectManager::RemoveUnitFromFilter(Ref<Unit> unit) {
    Unlist(_dctUnitByTeam, unit->TeamId(), unit);
    Unlist(_dctUnitByUnitGroup, unit->UnitGroup(), unit);
}

const TDObjectManager::UnitList& TDObjectManager::GetUnitsByTeam(std::string_view teamId) const {
    return ListOrEmpty(_dctUnitByTeam, teamId);
}

const TDObjectManager::UnitList& TDObjectManager::GetUnitsByUnitGroup(std::string_view unitGroupId) const {
    return ListOrEmpty(_dctUnitByUnitGroup, unitGroupId);
}

}  // namespace TD
