// Keeps canvases fitted to the screen and layouts settled. Game code uses `UpdateLayoutNow`.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

class Canvas;
class LayoutRule;

class CanvasSystem : public System {
public:
    static constexpr Phase kPhase = Phase::Layout;
    static CanvasSystem& Get() { return Runtime::Use<CanvasSystem>(); }

    /// Either stays listed for as long as it is live. Adding it again does nothing.
    void Add(Canvas& canvas);
    void Add(LayoutRule& rule);

    void Run() override;

private:
    bool ApplyRules();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<LayoutRule>> _rules;
    bool _isRunning = false;
};
