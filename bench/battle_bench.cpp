#include <algorithm>
#include <ctime>

#include <benchmark/benchmark.h>

#include "battle/units/proving_ground.h"
#include "engine/render/draw_list.h"
#include "gamedata/player/player_data_manager.h"
#include "scenes/components.h"
#include "ui/ui_manager.h"

namespace {

/// As `main` starts the game, for a player who is past the first battle's lessons.
void StartServices(Game& game) {
    RegisterScenesComponents();
    game.Spawn("services");
    ConfigManager::Init();
    PlayerDataManager::Instance()->Setup().Result();
    PlayerDataManager::Instance()->Tutorial().SetFirstBattleComplete(true);
}

/// From the swap away from the home scene to the draw list of the battle's first frame with its HUD.
void LoadBattle(benchmark::State& state) {
    Game game;
    StartServices(game);
    for (auto _ : state) {
        state.PauseTiming();
        UIManager::DismissAllPopups(true);
        game.LoadScene("scene_main");
        game.Run(1);
        game.Draw();
        UIManager::DismissAllPopups(true);
        state.ResumeTiming();
        const std::clock_t start = std::clock();
        game.LoadScene("scene_battle");
        game.RunUntilShown("Battle/Wave");
        benchmark::DoNotOptimize(game.Draw().DrawCalls());
        // The first load also reads the templates and renders the HUD's glyphs.
        state.counters.try_emplace("firstMs",
                                   1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
}
BENCHMARK(LoadBattle)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The battle scene and its HUD, with the shipped raiders marching to and fro under the fire of 40 shipped
/// towers, all effects, sounds and numbers, and all in view: one frame and its sorted draw list. Nobody dies.
void BattleFrame(benchmark::State& state) {
    constexpr double kEndlessHealth = 1e12;
    Game game;
    StartServices(game);
    game.LoadScene("scene_battle");
    game.RunUntilShown("Battle/Wave");
    ProvingGround::GetMap()->MainBuilding()->Stat().MaxHP = kEndlessHealth;
    ProvingGround::Hero().Stat().MaxHP = kEndlessHealth;

    const std::array towers{"Archer", "Cannoneer", "FireWitch", "CCMage",
                            "Archer", "FrostMage", "IceBramble"};
    for (int i = 0; i < 40; ++i)
        ProvingGround::Build(towers[i % towers.size()], {i % 5 * 3, 4 + i / 5 * 2}, 1 + i % 4)->Stat().MaxHP =
            kEndlessHealth;
    const std::array raiders{"Mouse1", "Mouse1", "Runner1", "Mouse1", "Brute1", "Runner1", "Slinger1"};
    for (int i = 0; i < state.range(0); ++i) {
        const float x = 0.3f + i % 29 * 0.3f;
        Route route;
        for (int leg = 0; leg < 20; ++leg) route.push_back({x, (leg + i) % 2 ? 12.5f : 4.5f, 0});
        ProvingGround::Raider(raiders[i % raiders.size()], {x, 4.5f + i % 41 * 0.2f}, route)->Stat().MaxHP =
            kEndlessHealth;
    }
    game.Run(4);

    size_t mostCalls = 0;
    for (auto _ : state) {
        game.Step();
        const DrawList& list = game.Draw();
        mostCalls = std::max(mostCalls, list.Batches().size());
        state.counters["quads"] = static_cast<double>(list.Quads().size());
    }
    state.counters["drawCalls"] = static_cast<double>(mostCalls);
}
BENCHMARK(BattleFrame)->Arg(500)->Arg(2000)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
