#include "engine/canvas/canvas_system.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"

namespace {

/// Each pass settles at least one more level of nesting. Rules that contradict each other end here.
constexpr int kMaxPasses = 16;

template <class T>
void Enlist(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, Ref<T>(item)) == list.end()) list.emplace_back(item);
}

template <class T>
void DropLapsed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](Ref<T> item) { return !item || !item->IsLive(); });
}

}  // namespace

void CanvasSystem::Add(Canvas& canvas) {
    Enlist(_canvases, canvas);
}

void CanvasSystem::Add(LayoutRule& rule) {
    Enlist(_rules, rule);
}

void CanvasSystem::Run() {
    if (std::exchange(_isRunning, true)) return;
    DropLapsed(_canvases);
    DropLapsed(_rules);
    for (const Ref<Canvas> canvas : _canvases) Guarded(*canvas, [&] { canvas->FitToScreen(); });
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!ApplyRules()) break;
    }
    _isRunning = false;
}

bool CanvasSystem::ApplyRules() {
    bool hasChanged = false;
    // By index, since a list that makes rows brings new rules.
    for (size_t i = 0; i < _rules.size(); ++i) {
        LayoutRule* rule = _rules[i].Get();
        if (rule && rule->IsLive()) Guarded(*rule, [&] { hasChanged |= rule->Apply(); });
    }
    return hasChanged;
}
