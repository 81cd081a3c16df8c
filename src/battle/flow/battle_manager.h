// Runs one battle from set-up to its end: the map and the hero, the waves, the silver and the abilities.
//
// Preparing and fighting alternate until the last enemy of the last wave dies, the hero or the main
// building does, or the player leaves. The first end is the only one. It freezes the battle for good:
// after it no kill counts, no wave is prepared or played, and no ability is offered.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/task.h"
#include "foundation/singleton/singleton.h"

class CanvasGroup;
class EnvironmentScale;
class HeroSkillButton;
class Joystick;
class Map;
class SpawnEnemyWave;
struct BattleConfig;
struct ConfigAbilityRecord;
struct WaveConfig;
enum class AbilityRarity : int;

namespace TD {
class CameraFollow;
class Unit;
}  // namespace TD

class BattleManager : public ManualSingletonMono<BattleManager> {
public:
    NAMED_MEMBER_ENUM(State, Prepare, Battle, Complete);

    static void Describe(Fields<BattleManager>& fields);

    /// Makes the map and the hero, asks for the HUD and prepares the first wave. Throws for a stage
    /// without waves, and for a map that does not exist or has too few.
    void Setup(const BattleConfig& config);
    /// Not to be asked before `Setup`.
    const BattleConfig& GetBattleConfig() const { return *_battleConfig; }

    Ref<EnvironmentScale> GetEnvironmentScale() const { return _environmentScale; }
    Ref<TD::CameraFollow> GetCameraFollow() const { return _cameraFollow; }
    Ref<Joystick> GetJoystick() const { return _joystick; }
    /// Null in a scene that has none.
    Ref<HeroSkillButton> UiHeroSkill() const { return _uiHeroSkill; }
    Ref<Map> GetMap() const { return _map; }
    Ref<TD::Unit> Hero() const { return _hero; }

    // Waves.

    State CurrentState() const { return _state; }
    /// From 0. It moves on with a wave's last kill, so after a win it is `TotalWave`.
    int WaveIndex() const { return _waveIndex; }
    int TotalWave() const { return _totalWave; }
    /// Of the wave played last.
    int TotalEnemyWave() const { return _totalEnemyWave; }
    int TotalEnemyKilled() const { return _totalEnemyKilled; }
    /// The current wave's multipliers, or null.
    const WaveConfig* GetWaveConfig() const;

    void Prepare();
    /// Lets the current wave loose, also when it is running already.
    void Play();
    /// After a wave's last kill the task lasts until the next wave is prepared.
    Task<> AddEnemyKilled(Ref<TD::Unit> enemy);
    /// Moves a hero who has been walled in onto the main building.
    void CheckHeroIsBlocked();

    // The ends.

    /// Also hides every popup that is shown.
    void Win();
    void Lose();
    /// A loss in which nothing was reached: the counters are back at 0 when `OnLose` is raised.
    void Exit();

    // Silver.

    int Silver() const { return _silver; }
    bool IsEnoughSilver(int amount) const { return _silver >= amount; }
    /// Both ignore a negative amount.
    void AddSilver(int amount);
    bool SubSilver(int amount);
    float SilverDropFactor() const { return _silverDropFactor; }
    /// Reaches over the whole map while a wave is prepared.
    float PickSilverRangeFactor() const { return _pickSilverRangeFactor; }

    // Abilities.

    /// Pauses until the player has picked from the popup "AbilityDrop", which gets an `AbilityOffer`.
    /// An offer that is asked for while another is open follows it.
    Task<> OpenAbilityDrop();
    AbilityRarity RandomRarity() const;
    /// Up to three of one rarity that the battle allows and that can still stack.
    std::vector<const ConfigAbilityRecord*> RandomAbilities() const;
    /// A weapon's ability goes to the one that the hero holds now.
    void AddAbilityHero(const ConfigAbilityRecord& record);
    /// For the towers that stand now, of the kind that the id begins with. Without any it is not counted.
    void AddAbilityTower(const ConfigAbilityRecord& record);
    int AbilityStacks(const std::string& abilityId) const;

    /// The new total.
    Event<int> OnSilverChange;
    /// The kills of the current wave.
    Event<int> OnEnemyKilledChanged;
    /// What a kill is worth.
    Event<int> OnEXPReceive;
    Event<> OnWavePrepare;
    Event<> OnWaveBattle;
    /// A wave other than the last is cleared.
    Event<> OnWavePassed;
    Event<> OnWin;
    Event<> OnLose;

private:
    bool IsOver() const { return _state == State::Complete; }
    SpawnEnemyWave& WaveAt(int index) const;
    void CreateMap();
    void CreateHero();
    void ShowControls(bool isShown);
    void RewardKill(Ref<TD::Unit> enemy);
    /// False when the battle has ended before.
    bool End();

    Task<> OfferAfter(Task<> earlier);
    std::vector<const ConfigAbilityRecord*> CustomAbilities() const;
    void CloseOffer();

    Ref<EnvironmentScale> _environmentScale;
    Ref<TD::CameraFollow> _cameraFollow;
    Ref<Joystick> _joystick;
    Ref<Map> _map;
    Ref<TD::Unit> _hero;
    Ref<HeroSkillButton> _uiHeroSkill;
    Ref<CanvasGroup> _canvasJoyStick;
    std::shared_ptr<const BattleConfig> _battleConfig;
    int _silver = 1000;
    float _silverDropFactor = 1;
    float _pickSilverRangeFactor = 1;
    int _waveIndex = 0;
    int _enemyKilled = 0;  // in the current wave
    int _totalEnemyKilled = 0;
    int _totalEnemyWave = 0;
    int _totalWave = 0;
    std::map<std::string, int> _dctAbilities;  // how often each id was taken
    State _state = State::Prepare;

    Task<> _lastOffer;
    Task<> _offerPopup;  // runs from the request for the popup until it has hidden
};
