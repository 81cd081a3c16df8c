#include <benchmark/benchmark.h>

#include "engine/tween/tween.h"
#include "support/game.h"

namespace {

/// Each on an object of its own: half move, half scale.
void RunningTweens(benchmark::State& state) {
    Game game;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Transform> body = SceneObject::Create("Body")->GetTransform();
        const Tween tween =
            i % 2 ? Tweens::LocalPosition(body, Vec3(5), 1) : Tweens::Scale(body, Vec3(2), 0.7f);
        tween.Looping(kLoopForever, LoopType::Yoyo);
    }
    for (auto _ : state) game.Step();
}
BENCHMARK(RunningTweens)->Name("Tweens")->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
