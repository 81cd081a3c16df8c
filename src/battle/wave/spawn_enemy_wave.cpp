/*
 * Shows where a wave will come from and then releases its enemies over time. Show fills the
 * markers and switches the wave's object on; SpawnEnemy switches it off and starts one task for
 * each spawn point. Each task creates its enemies singly through the object manager and gives them
 * stats, a death handler and a route. The route is the one the point holds at that moment, so
 * SetupPath has to come before the first enemy.
 */
#include "battle/wave/spawn_enemy_wave.h"

#include "battle/flow/battle_config.h"
#include "battle/flow/battle_manager.h"
#include "battle/mover/path_follow_controller.h"
#include "battle/wave/sprite_indicator.h"
#include "combat/core/td_object_manager.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/config_manager.h"
#include "ui/utils/ui_wait.h"

namespace {

void Scale(TD::UnitStat& stat, const WaveConfig& wave) {
    stat.MaxHP *= wave.EnemyHpScale;
    stat.Attack *= wave.EnemyDmgScale;
    stat.Speed *= wave.EnemySpeedScale;
}

}  // namespace

void SpawnEnemyPosition::Describe(Fields<SpawnEnemyPosition>& fields) {
    fields.Optional("_enemyId", &SpawnEnemyPosition::_enemyId);
    fields.Optional("_count", &SpawnEnemyPosition::_count);
    fields.Optional("_delay", &SpawnEnemyPosition::_delay);
    fields.Optional("_spawnInterval", &SpawnEnemyPosition::_spawnInterval);
    fields.Optional("_radius", &SpawnEnemyPosition::_radius);
    fields.Required("_icon", &SpawnEnemyPosition::_icon);
    fields.Required("_txtCount", &SpawnEnemyPosition::_txtCount);
    fields.Optional("_indicator", &SpawnEnemyPosition::_indicator);
}

void SpawnEnemyPosition::Setup() {
    _icon->SetSprite(WenResourceManager::Instance()->GetCommonIcon(_enemyId));
    _txtCount->SetText("x" + std::to_string(_count));
}

Task<> SpawnEnemyPosition::Spawn() {
    co_await WaitWholeMilliseconds(_delay);
    GetObject().SetActive(false);
    // Read once, after the delay, so all enemies of this point scatter around the same centre.
    const Vec3 center = GetTransform().Position();
    for (int i = 0; i < _count; ++i) {
        // Checked before each enemy. With a delay of 1 and an interval of 0.5, three enemies come
        // at about 1, 1.5 and 2 seconds; if a pause spans the second moment, that enemy comes when
        // the pause ends.
        co_await WaitUntil([] { return !TD::TDObjectManager::Instance()->IsPause; });
        SpawnOne(center);
        co_await WaitWholeMilliseconds(_spawnInterval);
    }
}

void SpawnEnemyPosition::SpawnOne(Vec3 center) {
    // Looked up before the unit is created, so an id without a row takes nothing from the pool.
    const ConfigEnemyRecord* row = ConfigManager::Enemy().Get(_enemyId);
    if (!row) throw std::invalid_argument("No row in the enemy table for \"" + _enemyId + "\"");

    const Ref<TD::Unit> enemy = TD::TDObjectManager::Instance()->CreateUnit(_enemyId);
    // The two axes are drawn independently, which fills a square: with a radius of 2, a corner
    // lies about 2.8 from the centre.
    const float x = GlobalRandom().Range(-_radius, _radius);
    const float z = GlobalRandom().Range(-_radius, _radius);
    enemy->GetTransform().SetPosition(center + Vec3(x, 0, z));

    BattleManager& battle = *BattleManager::Instance();
    row->ApplyStat(*enemy);
    // The wave's factors multiply what the stats hold, so the row's values have to be in place
    // first.
    if (const WaveConfig* wave = battle.GetWaveConfig()) Scale(enemy->Stat(), *wave);
    // Units are pooled, and this one may still carry the handler of an earlier life. Left there,
    // one death could be counted twice.
    enemy->OnDie.Clear();
    enemy->OnDie.Add(&battle, [&battle, enemy] { battle.AddEnemyKilled(enemy); });
    enemy->Controller().As<PathFollowController>()->SetupPath(_path);
    enemy->Play();
}

void SpawnEnemyWave::Describe(Fields<SpawnEnemyWave>& fields) {
    fields.Optional("_lstSpawnEnemyPosition", &SpawnEnemyWave::_lstSpawnEnemyPosition);
}

void SpawnEnemyWave::GetAllSpawnEnemyPosition() {
    _lstSpawnEnemyPosition = GetObject().GetComponentsInChildren<SpawnEnemyPosition>();
}

void SpawnEnemyWave::Show() {
    for (const Ref<SpawnEnemyPosition> point : _lstSpawnEnemyPosition) point->Setup();
    GetObject().SetActive(true);
}

int SpawnEnemyWave::SpawnEnemy() {
    GetObject().SetActive(false);
    int count = 0;
    for (const Ref<SpawnEnemyPosition> point : _lstSpawnEnemyPosition) {
        // Not awaited, so the points run side by side and the total is returned without waiting
        // for the enemies.
        point->Spawn();
        count += point->Count();
    }
    return count;
}
