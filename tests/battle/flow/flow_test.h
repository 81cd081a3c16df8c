// The fixture of the tests that run a battle through its manager, on the shipped maps and units.
#pragma once

#include "battle/battle_test.h"
#include "battle/units/proving_ground.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "ui/popup/ui_popup.h"
#include "ui/ui_manager.h"

class FlowTest : public BattleTest {
protected:
    using Ground = ProvingGround;
    using State = BattleManager::State;

    static constexpr float kLongestFrame = 0.05f;
    static constexpr Vec2 kOutOfTheWay{0.3f, 18};

    /// Sets up a battle by `config`, and notes its waves and ends in `events` from then on.
    void Begin() {
        Ground(game, config);
        battle().OnWavePrepare.Add(&_listener, [this] { events += "prepare "; });
        battle().OnWaveBattle.Add(&_listener, [this] { events += "battle "; });
        battle().OnWavePassed.Add(&_listener, [this] { events += "passed "; });
        battle().OnWin.Add(&_listener, [this] { events += "win "; });
        battle().OnLose.Add(&_listener, [this] { events += "lose "; });
    }

    void OfferAtEveryKill() {
        battle().OnEXPReceive.Add(&_listener, [](int) { battle().OpenAbilityDrop(); });
    }

    /// In the longest frames there are.
    void RunUntil(const std::function<bool()>& done, float limit = 120) {
        for (float time = 0; !done(); time += kLongestFrame) {
            if (time > limit) throw std::runtime_error("The battle got no further than: " + events);
            game.Step(1, kLongestFrame);
        }
    }

    /// Plays the wave and kills each enemy as it appears. Returns in the frame of the last kill.
    void ClearWave() {
        const int wave = battle().WaveIndex();
        battle().Play();
        RunUntil([&] {
            for (const Ref<TD::Unit> enemy : Enemies()) enemy->Die();
            return battle().WaveIndex() > wave;
        });
    }

    void SkipToWave(int index) {
        while (battle().WaveIndex() < index) {
            ClearWave();
            RunUntil([] { return battle().CurrentState() == State::Prepare; });
        }
    }

    /// How many come in the first `waves` waves.
    static int EnemiesOf(int waves) {
        int count = 0;
        for (int i = 0; i < waves; ++i) {
            for (const auto point : Ground::GetMap()->ListWaves()[i]->LstSpawnEnemyPosition())
                count += point->Count();
        }
        return count;
    }

    /// The living ones.
    std::vector<Ref<TD::Unit>> Enemies() const {
        auto units = objects().GetObject().GetComponentsInChildren<TD::Unit>();
        std::erase_if(units, [](Ref<TD::Unit> unit) {
            return !unit->IsAlive() || !unit->Controller().As<PathFollowController>();
        });
        return units;
    }

    static BattleManager& battle() { return *BattleManager::Instance(); }
    static TD::TDObjectManager& objects() { return *TD::TDObjectManager::Instance(); }
    static HeroController& hero() { return *Ground::Hero().Controller().As<HeroController>(); }
    static Ref<UIPopup> Offer() { return UIManager::GetVisiblePopup("AbilityDrop"); }
    static const ConfigAbilityRecord& Ability(const std::string& id) {
        return *ConfigManager::Ability().GetById(id);
    }

    BattleConfig config = Ground::Config();
    std::string events;

private:
    Object _listener;
};
