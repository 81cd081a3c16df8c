/*
 * Measures drawing many copies of one sprite while all of them move. The sprites are scattered
 * over the field with a small step each, and every iteration moves them and builds the draw list
 * without running a game frame. The counters are read from an extra draw after the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "support/game.h"

namespace {

constexpr Vec2 kField{4.5f, 8};

/// Times moving the sprites, sorting them by their new heights and building the list.
void MovingSprites(benchmark::State& state) {
    Game game;
    game.SpawnJson(R"({"components": {"Camera": {}}})");
    const auto original = game.SpawnJson(R"({"components": {"SpriteRenderer": {"Sprite": "world/coin"}}})");

    // The fixed seed gives each run the same layout and steps, so that results can be compared.
    RandomGenerator random(1);
    std::vector<std::pair<Ref<Transform>, Vec2>> movers;
    for (int i = 0; i < state.range(0); ++i) {
        Transform& transform = (i == 0 ? original : Instantiate(original))->GetTransform();
        transform.SetLocalPosition({random.Range(-kField.x, kField.x), random.Range(-kField.y, kField.y), 0});
        movers.emplace_back(transform, Vec2{random.Range(-0.05f, 0.05f), random.Range(-0.05f, 0.05f)});
    }

    for (auto _ : state) {
        for (auto& [transform, step] : movers) {
            const Vec2 next = Vec2(transform->LocalPosition()) + step;
            // The step that crosses the edge is still taken and only the following one turns back:
            // 4.49 goes to 4.52 and then returns to 4.49.
            if (glm::abs(next.x) > kField.x || glm::abs(next.y) > kField.y) step = -step;
            transform->SetLocalPosition({next, 0});
        }
        benchmark::DoNotOptimize(game.Draw());
    }
    state.counters["quads"] = static_cast<double>(game.Draw().Quads().size());
    state.counters["draw_calls"] = game.Draw().DrawCalls();
}
BENCHMARK(MovingSprites)->Name("DrawList")->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
