// The one road by which touches enter the game, from the window or from a test.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/math/math.h"

struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    int finger = 0;
    /// Screen pixels from the bottom left.
    Vec2 position{};
};

class PointerQueue : public System {
public:
    static constexpr Phase kPhase = Phase::Input;

    static PointerQueue& Get() { return Runtime::Use<PointerQueue>(); }

    void Push(const PointerInput& input) { _queued.push_back(input); }

    /// Raised at the start of the next frame for each input, in the order pushed.
    Event<PointerInput> OnInput;

private:
    void Run() override;

    std::vector<PointerInput> _queued;
};
