/*
 * Measures the object runtime: copying and destroying a small object tree, and stepping a frame
 * with many objects that have nothing to do. Both benchmarks build their original from generated
 * JSON, whose size in objects is the parameter, and copy it with Instantiate.
 */
#include <benchmark/benchmark.h>

#include "engine/data/templates.h"
#include "support/game.h"

namespace {

/// About what a unit's components hold.
struct Part : Component {
    static void Describe(Fields<Part>& fields) {
        fields.Optional("Id", &Part::id);
        fields.Optional("Speed", &Part::speed);
        fields.Optional("Root", &Part::root);
        fields.Optional("Steps", &Part::steps);
    }

    // Reads the reference in a way that the compiler can't drop, so enabling a copy includes the
    // cost of reaching its root.
    void OnEnable() override { benchmark::DoNotOptimize(root.Get()); }

    std::string id;
    float speed = 0;
    Ref<Transform> root;
    std::vector<float> steps;
};

Ref<SceneObject> TemplateOf(int objects) {
    RegisterComponents<Part>();
    // This goes into the text as an argument of the format and not as a format itself, so its
    // braces stay single. The second part can be empty because all fields are optional.
    const char* components =
        R"("components": {"Part": {"Id": "Mouse", "Speed": 2, "Root": "/", "Steps": [1, 2]}, "Part#2": {}})";
    std::string children;
    // Starts at 1 because the root counts as an object: 12 gives a root with 11 children.
    for (int i = 1; i < objects; ++i)
        children += fmt::format(R"({}{{"name": "Child", {}}})", i > 1 ? "," : "", components);
    return Templates::Build(
        JsonValue::Parse(fmt::format(R"({{{}, "children": [{}]}})", components, children), "bench"));
}

void InstantiateAndDestroy(benchmark::State& state) {
    Game game;
    const Ref<SceneObject> original = TemplateOf(12);
    for (auto _ : state) {
        Instantiate(original)->Destroy();
        game.Step();
    }
}
BENCHMARK(InstantiateAndDestroy)->Name("Instantiate")->Unit(benchmark::kMicrosecond);

void IdleObjects(benchmark::State& state) {
    Game game;
    const Ref<SceneObject> original = TemplateOf(1);
    for (int i = 0; i < state.range(0); ++i) Instantiate(original);
    for (auto _ : state) game.Step();
}
BENCHMARK(IdleObjects)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
