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

    /// Raised at the start of the next frame for each input, in the order pushed. A finger is heard from
    /// its down to its up or cancel, and one that comes down while input is blocked is not heard at all.
    Event<PointerInput> OnInput;

    /// Cancels the fingers that are down and lets no input through, until `owner` unblocks or is destroyed.
    void Block(const Object& owner);
    void Unblock(const Object& owner);
    bool IsBlocked() const;

    /// The last input of each finger that is down, the first to come down first.
    const std::vector<PointerInput>& Fingers() const { return _fingers; }
    /// Of the first finger that is down, or with none of the last input.
    Vec2 PrimaryPosition() const { return _fingers.empty() ? _lastPosition : _fingers.front().position; }

private:
    void Run() override;
    void Accept(const PointerInput& input);
    void Raise(const PointerInput& input);
    void Cancel(PointerInput held);
    void CancelAllIfAsked();

    std::vector<PointerInput> _queued;
    std::vector<PointerInput> _fingers;
    std::vector<Ref<const Object>> _blockers;
    bool _cancelsAll = false;
    Vec2 _lastPosition{};
};
