/*
 * Measures what a canvas screen costs per frame and what a single hit test on it costs. Both
 * benchmarks build the same screen through one helper, which fills its long list from a callback
 * that makes a row for a given index. One then scrolls, steps and draws in each iteration, while
 * the other leaves the screen still and only casts a point into it.
 */
#include <benchmark/benchmark.h>

#include "engine/canvas/hit_test.h"
#include "engine/canvas/recycling_list.h"
#include "engine/render/draw_list.h"
#include "engine/text/label.h"
#include "support/game.h"

namespace {

/// A screen of every widget, whose list has 2,000 rows.
Ref<RecyclingList> ShowWidgets(Game& game) {
    game.LoadScene("widgets");
    const Ref<RecyclingList> list = game.Find<RecyclingList>("Screen/List");
    list->Init(2000, list.Get(), [](RecyclingList& from, int index) {
        const Ref<SceneObject> row = from.NewRow("Row");
        row->GetComponentInChildren<Label>()->SetText(fmt::format("Row {}", index));
        return row;
    });
    return list;
}

/// Layout and draw list, while the list scrolls by the argument every frame.
void CanvasFrame(benchmark::State& state) {
    Game game;
    const Ref<RecyclingList> list = ShowWidgets(game);
    for (auto _ : state) {
        const float offset = list->Offset() + static_cast<float>(state.range(0));
        // Past the end the list jumps back to the top, so it goes on scrolling however many
        // iterations run. With the argument 0 the offset stays put, which gives the cost of a
        // still list.
        list->SetOffset(offset < list->MaxOffset() ? offset : 0);
        game.Step();
        benchmark::DoNotOptimize(&game.Draw());
    }
    state.counters["drawCalls"] = game.Draw().DrawCalls();
}
BENCHMARK(CanvasFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void CanvasHitTest(benchmark::State& state) {
    Game game;
    ShowWidgets(game);
    for (auto _ : state) benchmark::DoNotOptimize(RaycastInterface({300, 400}));
}
BENCHMARK(CanvasHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
