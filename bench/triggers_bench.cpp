/*
 * Measures trigger areas in a moving crowd. The setup scatters walkers with a body and an area,
 * standing towers and fast shots with an area alone, and keeps those that move in a list with
 * their step per frame. Each iteration moves everything on that list and runs a frame, while
 * handlers on the areas count who enters and leaves.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/trigger/trigger_area.h"
#include "support/game.h"

namespace {

constexpr int kBodiesOfABattle = 500;
constexpr Vec2 kHalfFieldOfABattle{6, 12};

struct Mover {
    Ref<Transform> transform;
    Vec2 step;
};

/// Times whole frames of a crowded battle in which every area senses every body. With more bodies the
/// field and the number of areas grow in proportion, so the crowd stays as dense.
void MovingBodies(benchmark::State& state) {
    Game game;
    const int bodies = static_cast<int>(state.range(0));
    // Both sides grow by the root, so that the surface grows with the bodies: 2000 bodies are four
    // times 500, which doubles the half field to 12 by 24.
    const Vec2 halfField = kHalfFieldOfABattle * std::sqrt(static_cast<float>(bodies) / kBodiesOfABattle);
    RandomGenerator random(1);
    std::vector<Mover> movers;
    int64_t events = 0;

    const auto place = [&](float speed) {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->GetTransform().SetLocalPosition(
            {random.Range(-halfField.x, halfField.x), random.Range(-halfField.y, halfField.y), 0});
        const float heading = random.Range(-kPi, kPi);
        // Things without speed stay out of the list, so the timed loop spends nothing on moving
        // them. For the others the speed is turned into the way of one frame.
        if (speed > 0)
            movers.push_back(
                {object->GetTransform(), Vec2(std::cos(heading), std::sin(heading)) * speed * Game::kFrame});
        return object;
    };
    const auto addArea = [&](Ref<SceneObject> object, float radius) {
        const Ref<TriggerArea> area = object->AddComponent<TriggerArea>();
        area->SetRadius(radius);
        area->OnEnter.Add(object.Get(), [&] { ++events; });
        area->OnExit.Add(object.Get(), [&] { ++events; });
    };
    for (int i = 0; i < bodies; ++i) {
        const Ref<SceneObject> walker = place(1.5f);
        walker->AddComponent<Collider>()->SetRadius(0.3f);
        addArea(walker, 1);
    }
    // Multiplying before the whole-number division keeps the proportion: 2000 bodies get 160
    // towers and 1200 shots.
    for (int i = 0; i < 40 * bodies / kBodiesOfABattle; ++i) addArea(place(0), 4);       // towers
    for (int i = 0; i < 300 * bodies / kBodiesOfABattle; ++i) addArea(place(10), 0.2f);  // shots
    // The first frame reports all the pairs that overlap from the start. They are dropped from the
    // count, which should cover only what movement causes.
    game.Step();
    events = 0;

    for (auto _ : state) {
        for (auto& [transform, step] : movers) {
            const Vec2 next = Vec2(transform->LocalPosition()) + step;
            // Only the axis that crossed is reversed, so the thing bounces off the edge at an
            // unchanged speed.
            if (std::abs(next.x) > halfField.x) step.x = -step.x;
            if (std::abs(next.y) > halfField.y) step.y = -step.y;
            transform->SetLocalPosition({next, 0});
        }
        game.Step();
    }
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MovingBodies)->Name("Triggers")->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
