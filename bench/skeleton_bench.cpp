/*
 * Measures a frame of many animated skeletons, from stepping the game to the finished draw list.
 * One mouse is built from JSON and the others are copies of it, spread out and shifted in time.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/game.h"

namespace {

/// Walking mice, all in view: one frame and its sorted draw list.
void Skeletons(benchmark::State& state) {
    Game game;
    game.SpawnJson(R"({"components": {"Camera": {}}})");
    const Ref<SceneObject> original = game.SpawnJson(
        R"({"components": {"SkeletonAnimation": {"Rig": "mice/mouse", "Animation": "walk"}}})");
    for (int i = 1; i < state.range(0); ++i) {
        const Ref<SceneObject> mouse = Instantiate(original);
        mouse->GetTransform().SetPosition({i % 20 * 0.2f - 2, i % 37 * 0.2f - 4, 0});
        // Shifts each copy along the walk, number 100 by 1.3 for example, so that the mice don't
        // all share one pose.
        mouse->GetComponent<SkeletonAnimation>()->Advance(i * 0.013f);
    }
    for (auto _ : state) {
        game.Step();
        state.counters["quads"] = static_cast<double>(game.Draw().Quads().size());
    }
}
BENCHMARK(Skeletons)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
