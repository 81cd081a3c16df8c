// Recognisers that turn fingers into taps, pans, pinches, long presses, swipes and turns.
//
// Each listens to the pointer queue for as long as it lives, whatever lies under the fingers and
// whatever the others make of them. A gesture that has begun always ends, also when its touch is
// cancelled. Distances are inches, so that they feel the same on every screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_queue.h"
#include "engine/task/task.h"

struct Gesture {
    /// A tap and a swipe report only `Ended`.
    enum class State { Began, Executing, Ended };

    State state = State::Ended;
    /// The middle of the fingers, in screen pixels.
    Vec2 focus{};
    /// A pan's movement since its last report, or a swipe's whole way.
    Vec2 delta{};
    /// Since the last report: how much the fingers have spread, and turned counter-clockwise.
    float scale = 1;
    float degrees = 0;
};

class GestureRecognizer : public Object {
public:
    GestureRecognizer();

    Event<Gesture> OnReport;

protected:
    /// How far a finger may stray and still count as resting.
    static constexpr float kRestInches = 0.15f;

    struct Finger {
        int id = 0;
        Vec2 start{};
        Vec2 position{};
    };

    /// A finger that lifts is still listed during the call.
    virtual void OnFingers(PointerInput::Kind kind) = 0;

    const std::vector<Finger>& Fingers() const { return _fingers; }
    Vec2 Focus() const;
    /// The furthest that any listed finger is from where it came down.
    float InchesMoved() const;

    // These three are about the whole touch, from its first finger on.
    float SecondsHeld() const;
    size_t MostFingers() const { return _mostFingers; }
    bool HasStrayed() const { return _hasStrayed; }

    bool IsActive() const { return _isActive; }
    /// Reports `gesture` as the beginning or as a further step.
    void Proceed(Gesture gesture);
    /// Does nothing unless a gesture has begun.
    void End();

private:
    void OnInput(const PointerInput& input);

    std::vector<Finger> _fingers;
    double _touchStart = 0;
    size_t _mostFingers = 0;
    bool _hasStrayed = false;
    bool _isActive = false;
};

class TapRecognizer final : public GestureRecognizer {
public:
    explicit TapRecognizer(size_t fingerCount = 1) : _fingerCount(fingerCount) {}

private:
    void OnFingers(PointerInput::Kind kind) override;

    size_t _fingerCount;
    std::optional<Vec2> _focus;  // from when all fingers were down; none after a cancel
};

/// With one finger; a second one ends it.
class PanRecognizer final : public GestureRecognizer {
public:
    explicit PanRecognizer(float thresholdInches) : _thresholdInches(thresholdInches) {}

private:
    void OnFingers(PointerInput::Kind kind) override;

    float _thresholdInches;
    Vec2 _reported{};
};

class LongPressRecognizer final : public GestureRecognizer {
public:
    explicit LongPressRecognizer(float seconds) : _seconds(seconds) {}

private:
    void OnFingers(PointerInput::Kind kind) override;
    Task<> BeginSoon();

    float _seconds;
    Task<> _beginning;
};

class SwipeRecognizer final : public GestureRecognizer {
private:
    void OnFingers(PointerInput::Kind kind) override;
};

/// Follows the line between exactly two fingers, once it has stretched or turned far enough.
class TwoFingerRecognizer final : public GestureRecognizer {
public:
    enum class Kind { Pinch, Rotation };

    explicit TwoFingerRecognizer(Kind kind) : _kind(kind) {}

private:
    void OnFingers(PointerInput::Kind kind) override;

    Kind _kind;
    std::optional<Vec2> _reportedSpan;
};
