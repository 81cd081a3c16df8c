/*
 * Moves a coin from a killed enemy through its phases and turns it into silver at the end. `Setup`
 * fixes the amount and the hero and starts the first arc, so it has to run before `UpdateDt`,
 * which drives the phases from then on. The hop and the flight share one start, target and timer,
 * which `BeginArc` sets anew each time. The manager at the end makes its pool at first use and
 * sets up coins from it.
 */
#include "battle/coin/gold_drop.h"

#include <cmath>

#include "battle/flow/battle_manager.h"
#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "engine/math/random.h"
#include "foundation/audio/audio_manager.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/define/enums.h"
#include "gamedata/tables/config_manager.h"

namespace {

void PlayUnlessNone(SFXName sound) {
    if (sound != SFXName::None) AudioManager::Instance()->PlaySFX(EnumName(sound));
}

Vec3 RandomPointInUnitCircle() {
    // The square root spreads the points evenly over the area; the bare roll would crowd them at
    // the centre. A roll of 0.25 gives the distance 0.5, and the circle of that radius holds a
    // quarter of the area.
    const Vec3 direction = BexUtils::GetVectorFromAngle(GlobalRandom().Range(0.f, 360.f));
    return direction * std::sqrt(GlobalRandom().Value());
}

}  // namespace

void GoldDropSound::Describe(Fields<GoldDropSound>& fields) {
    fields.Optional("_spawn", &GoldDropSound::_spawn);
    fields.Optional("_landing", &GoldDropSound::_landing);
    fields.Optional("_collect", &GoldDropSound::_collect);
}

void GoldDropSound::PlaySpawn() const {
    PlayUnlessNone(_spawn);
}

void GoldDropSound::PlayLanding() const {
    PlayUnlessNone(_landing);
}

void GoldDropSound::PlayCollect() const {
    PlayUnlessNone(_collect);
}

void GoldDrop::Describe(Fields<GoldDrop>& fields) {
    fields.Optional("_dropRadius", &GoldDrop::_dropRadius);
    fields.Optional("_dropDuration", &GoldDrop::_dropDuration);
    fields.Optional("_flyDuration", &GoldDrop::_flyDuration);
    fields.Optional("_arcHeight", &GoldDrop::_arcHeight);
    fields.Optional("_collectRadius", &GoldDrop::_collectRadius);
    fields.Optional("_collectAnchor", &GoldDrop::_collectAnchor);
    fields.Optional("_sound", &GoldDrop::_sound);
    fields.Optional("_id", &GoldDrop::_id);
}

void GoldDrop::Setup(Ref<BexObjectPool<TD::Coin>> /*pool*/, Ref<TD::Unit> enemy) {
    const BattleManager& battle = *BattleManager::Instance();
    const ConfigEnemyRecord* row = ConfigManager::Enemy().Get(enemy->ID());
    // Rounded up, so a fraction pays a whole piece: 3 silver at a factor of 1.1 makes 3.3 and pays
    // 4. An enemy without a row gives a coin worth 0.
    _amount = row ? TruncateToInt(std::ceil(battle.SilverDropFactor() * static_cast<float>(row->Silver))) : 0;
    _hero = battle.Hero();
    _isRunning = true;

    const Vec3 start = enemy->GetTransform().Position();
    // Has to come before `BeginArc`, which takes the start of the arc from where the coin is now.
    GetTransform().SetPosition(start);
    BeginArc(Phase::Dropping, start + RandomPointInUnitCircle() * _dropRadius);
    if (_sound) _sound->PlaySpawn();
}

void GoldDrop::UpdateDt(float dt) {
    if (_phase == Phase::Dropping) {
        if (MoveAlongArc(dt, _dropDuration)) _phase = Phase::Lying;
        // A coin still in its hop cannot be collected, however near the hero is.
        return;
    }
    // No return follows, so the flight makes its first step in the tick in which the hero comes
    // near.
    if (_phase == Phase::Lying && IsHeroNear())
        BeginArc(Phase::Flying, _hero->GetTransform().Position() + _collectAnchor);
    if (_phase == Phase::Flying && MoveAlongArc(dt, _flyDuration)) Collect();
}

float GoldDrop::GetCollectRadius() const {
    // The factor comes on top of the base: a radius of 1 stays 1 at factor 0 and becomes 2 at
    // factor 1.
    return _collectRadius + _collectRadius * BattleManager::Instance()->PickSilverRangeFactor();
}

void GoldDrop::BeginArc(Phase phase, Vec3 target) {
    _phase = phase;
    _startPosition = GetTransform().Position();
    _targetPosition = target;
    _arcTimer = 0;
}

bool GoldDrop::MoveAlongArc(float dt, float duration) {
    _arcTimer += dt;
    // Tested before the division, so a duration of 0 ends the arc at once. The coin is put exactly
    // on the target, even when a long tick overshoots.
    if (_arcTimer >= duration) {
        GetTransform().SetPosition(_targetPosition);
        if (_sound) _sound->PlayLanding();
        return true;
    }
    const float t = _arcTimer / duration;
    // The sine is 0 at both ends and 1 halfway, so the coin is `_arcHeight` above the straight
    // line at t = 0.5.
    const Vec3 lift(0, std::sin(t * kPi) * _arcHeight, 0);
    GetTransform().SetPosition(Lerp(_startPosition, _targetPosition, t) + lift);
    return false;
}

bool GoldDrop::IsHeroNear() const {
    // `Vec2` keeps x and y only, so a difference in z does not count.
    const Vec2 offset = _hero->GetTransform().Position() - GetTransform().Position();
    return glm::length(offset) <= GetCollectRadius();
}

void GoldDrop::Collect() {
    // `UpdateDt` does nothing in this phase, so a coin pays once for each `Setup`.
    _phase = Phase::Collected;
    _isRunning = false;
    TD::TDObjectManager::Instance()->ReturnGoldDrop(this);
    BattleManager::Instance()->AddSilver(_amount);
    if (_sound) _sound->PlayCollect();
}

void GoldDropManager::Describe(Fields<GoldDropManager>& fields) {
    fields.Required("_container", &GoldDropManager::_container);
    fields.Optional("_flyTarget", &GoldDropManager::_flyTarget);
}

BexObjectPool<TD::Coin>& GoldDropManager::GetPool() {
    if (!_pool) _pool.emplace(WenResourceManager::Instance()->GoldDropPrefab(), _container);
    return *_pool;
}

void GoldDropManager::Drop(Ref<TD::Unit> enemy) {
    GetPool().Get()->Setup(GetPool(), enemy);
}
