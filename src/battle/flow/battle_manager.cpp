// A battle's set-up, waves, silver and end.
#include "battle/flow/battle_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/flow/battle_config.h"
#include "battle/hero/hero_controller.h"
#include "battle/hero/hero_skill_button.h"
#include "battle/map/map.h"
#include "battle/wave/environment_scale.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "combat/camera/camera_follow.h"
#include "combat/core/td_object_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/input/joystick.h"
#include "engine/task/waits.h"
#include "foundation/audio/audio_manager.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/config_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view kHeroId = "Hero";
constexpr std::string_view kPrepareMusic = "bg_idle_chapter1";
constexpr std::string_view kBattleMusic = "bg_battle_chapter1";
constexpr int kMillisecondsBetweenWaves = 2000;
// `GoldDrop` adds the factor on top of its own radius, so a radius of 1 becomes 1000.
constexpr float kWholeMapPickFactor = 999;

void ChangeMusic(std::string_view from, std::string_view to) {
    AudioManager& audio = *AudioManager::Instance();
    audio.StopMusic(from);
    audio.PlayMusic(to);
}

}  // namespace

void BattleManager::Describe(Fields<BattleManager>& fields) {
    fields.Optional("_environmentScale", &BattleManager::_environmentScale);
    fields.Required("_cameraFollow", &BattleManager::_cameraFollow);
    fields.Required("_joystick", &BattleManager::_joystick);
    fields.Optional("_uiHeroSkill", &BattleManager::_uiHeroSkill);
    fields.Required("_canvasJoyStick", &BattleManager::_canvasJoyStick);
}

void BattleManager::Setup(const BattleConfig& config) {
    _waveIndex = 0;
    _totalWave = ConfigManager::Battle().GetWaveNum(config.Stage);
    _totalEnemyKilled = 0;
    _dctAbilities.clear();
    // The battle keeps its own copy, so later changes to the caller's object do not reach it. It
    // has to exist before `CreateMap` and `CreateHero`, which read from it.
    _battleConfig = std::make_shared<BattleConfig>(config);
    _silver = config.Silver;
    _silverDropFactor = config.DropSilverFactor;
    _pickSilverRangeFactor = config.PickSilverRangeFactor;

    // The map comes first, because `CreateHero` places the hero at its spawn point and `Prepare`
    // shows its first wave.
    CreateMap();
    UIManager::ShowPopup(EnumName(VelPopupName::Battle));
    CreateHero();
    Prepare();
}

void BattleManager::CreateMap() {
    const std::string& mapId = _battleConfig->MapId;
    const Ref<Map> original = WenResourceManager::Instance()->GetMap<Map>(mapId);
    if (!original) throw std::invalid_argument(fmt::format("No map template for \"{}\"", mapId));
    _map = BexUtils::InstantiateObject(original, GetTransform());
    // More waves than the stage needs are fine. Too few are refused here, before `WaveAt` could
    // fail in the middle of a battle.
    if (std::ssize(_map->ListWaves()) < _totalWave)
        throw std::invalid_argument(fmt::format("The map \"{}\" has fewer than {} waves", mapId, _totalWave));

    _cameraFollow->SetMinmax(_map->TransMin, _map->TransMax);
    _map->Init();

    TD::Unit& mainBuilding = *_map->MainBuilding();
    mainBuilding.Stat().MaxHP = _battleConfig->MainBuildingHP;
    // Emptied first, so that `Lose` is the one listener left and is not added twice. The hero's
    // event is treated in the same way.
    mainBuilding.OnDie.Clear();
    mainBuilding.OnDie.Add(this, &BattleManager::Lose);
}

void BattleManager::CreateHero() {
    _hero = TD::TDObjectManager::Instance()->CreateUnit(kHeroId);
    _hero->GetTransform().SetPosition(_map->HeroSpawnPos->Position());
    _hero->OnDie.Clear();
    _hero->OnDie.Add(this, &BattleManager::Lose);

    HeroController& controller = *_hero->Controller().As<HeroController>();
    controller.SetJoystick(_joystick);
    _hero->Setup(_battleConfig->HeroStat);
    controller.SetWeapon(_battleConfig->HeroWeaponId, _battleConfig->HeroWeaponLevel);
    _cameraFollow->SetTarget(_hero->GetTransform());
}

const WaveConfig* BattleManager::GetWaveConfig() const {
    const std::vector<WaveConfig>& waves = _battleConfig->LstWaveConfig;
    // The list may be shorter than the number of waves, and after a win the index lies behind the
    // last wave. Both give null, so callers have to check.
    return _waveIndex < std::ssize(waves) ? &waves[_waveIndex] : nullptr;
}

SpawnEnemyWave& BattleManager::WaveAt(int index) const {
    // `at` throws for an index outside the list, such as the one that remains after a win.
    return *_map->ListWaves().at(index);
}

void BattleManager::Prepare() {
    // The battle can end during the pause after a wave. Without this check the next line would
    // take the state back out of `Complete`.
    if (IsOver()) return;
    _state = State::Prepare;
    _map->RespawnBuildingBroken();
    ChangeMusic(kBattleMusic, kPrepareMusic);
    _enemyKilled = 0;
    ShowControls(false);
    // The wave just beaten stays active through the pause and is switched off only here. The first
    // wave has none before it.
    if (_waveIndex > 0) WaveAt(_waveIndex - 1).GetObject().SetActive(false);
    if (_waveIndex < _totalWave) {
        WaveAt(_waveIndex).Show();
        _map->UpdatePath();
        _map->DrawPath();
    }
    // Coins ask for the factor on each check, so those still lying from the last wave now come to
    // the hero from afar. `Play` brings back the configured value.
    _pickSilverRangeFactor = kWholeMapPickFactor;
    OnWavePrepare.Invoke();
}

void BattleManager::Play() {
    if (IsOver()) return;
    _state = State::Battle;
    _pickSilverRangeFactor = _battleConfig->PickSilverRangeFactor;
    ChangeMusic(kPrepareMusic, kBattleMusic);
    if (_uiHeroSkill) _uiHeroSkill->ResetSkill();
    ShowControls(true);
    _map->UpdatePath();
    // `AddEnemyKilled` measures the kills against this number. It is set before the event, so that
    // listeners already read the count of the new wave.
    _totalEnemyWave = WaveAt(_waveIndex).SpawnEnemy();
    OnWaveBattle.Invoke();
}

void BattleManager::ShowControls(bool isShown) {
    if (_uiHeroSkill) _uiHeroSkill->GetObject().SetActive(isShown);
    _canvasJoyStick->SetAlpha(isShown ? 1 : 0);
}

Task<> BattleManager::AddEnemyKilled(Ref<TD::Unit> enemy) {
    // Kills that are reported after the end neither count nor pay.
    if (IsOver()) co_return;
    ++_enemyKilled;
    ++_totalEnemyKilled;
    OnEnemyKilledChanged.Invoke(_enemyKilled);
    // Comes before the test for the end of the wave, so the last kill is rewarded too.
    RewardKill(enemy);
    // In a wave of 10 the first nine kills stop here and the tenth goes on.
    if (_enemyKilled < _totalEnemyWave) co_return;

    // The index moves on before the pause, so listeners of `OnWavePassed` already see the next
    // wave. With 3 waves, the last kill takes it from 2 to 3 and wins.
    if (++_waveIndex >= _totalWave) co_return Win();
    OnWavePassed.Invoke();
    co_await WaitMilliseconds(kMillisecondsBetweenWaves);
    Prepare();
}

void BattleManager::RewardKill(Ref<TD::Unit> enemy) {
    if (_silverDropFactor > 0) TD::TDObjectManager::Instance()->CreateGoldDrop(enemy);
    if (!_battleConfig->LevelUpHero) return;
    // Unlike the silver, experience is not scaled by a factor. An enemy without a row gives none.
    if (const ConfigEnemyRecord* row = ConfigManager::Enemy().Get(enemy->ID())) OnEXPReceive.Invoke(row->EXP);
}

void BattleManager::CheckHeroIsBlocked() {
    Transform& hero = _hero->GetTransform();
    const Vec3 home = _map->MainBuilding()->GetTransform().Position();
    // A path from the hero to the main building is the test for being free. If none is found, he
    // is put at the building itself.
    if (!Pathfinding::FindPath(hero.Position(), home, _map->FilterIgnorePathFinding()))
        hero.SetPosition(home);
}

bool BattleManager::End() {
    // Each end passes through here, so whichever comes first wins and the others get false. A hero
    // who dies after the last kill does not turn a win into a loss.
    if (IsOver()) return false;
    // Set before the calls below, so that whatever they set off already finds the battle over.
    _state = State::Complete;
    // Independent of the hold that an offer takes, so an offer that releases its own hold does not
    // set the battle going again.
    TD::TDObjectManager::Instance()->IsPause.SetForGood();
    CloseOffer();
    return true;
}

void BattleManager::Win() {
    if (!End()) return;
    // Hidden before the event, so that a popup opened by a listener of `OnWin` stays up.
    UIManager::HideAllPopups(true);
    OnWin.Invoke();
}

void BattleManager::Lose() {
    if (End()) OnLose.Invoke();
}

void BattleManager::Exit() {
    if (!End()) return;
    // Lets go of the hero, so the camera no longer follows him once the player has left.
    _cameraFollow->SetTarget(nullptr);
    _waveIndex = 0;
    _totalEnemyKilled = 0;
    _dctAbilities.clear();
    OnLose.Invoke();
}

void BattleManager::AddSilver(int amount) {
    // Zero passes, so a coin worth nothing still raises `OnSilverChange`.
    if (amount < 0) return;
    _silver += amount;
    OnSilverChange.Invoke(_silver);
}

bool BattleManager::SubSilver(int amount) {
    // A negative amount would otherwise add silver. Spending all is allowed: of 100 silver, 100
    // can be paid and leaves 0, while 101 is refused and changes nothing.
    if (amount < 0 || !IsEnoughSilver(amount)) return false;
    _silver -= amount;
    OnSilverChange.Invoke(_silver);
    return true;
}
