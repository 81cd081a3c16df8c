#include <algorithm>

#include <benchmark/benchmark.h>

#include "battle/components.h"
#include "battle/units/proving_ground.h"
#include "engine/render/draw_list.h"

namespace {

/// The shipped raiders marching to and fro under the fire of 40 shipped towers, with all effects, sounds
/// and numbers, and all in view: one frame and its sorted draw list. Nobody dies.
void ShippedBattle(benchmark::State& state) {
    constexpr double kEndlessHealth = 1e12;
    Game game;
    RegisterBattleComponents();
    ProvingGround ground(game);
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
BENCHMARK(ShippedBattle)->Arg(500)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
