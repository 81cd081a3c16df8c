/*
 * Turns the inputs of the pointer queue into gestures. The base class keeps the list of fingers
 * that are down and a few facts about the whole touch, then hands the kind of each input to the
 * subclass, which decides whether to report. Lasting gestures go through `Proceed` and `End`,
 * which keep beginnings and ends paired; a tap or a swipe is reported once, directly.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/task/waits.h"

using Input = PointerInput::Kind;

namespace {

constexpr float kLongestTapSeconds = 0.3f;
constexpr float kShortestSwipeInches = 1;
constexpr float kSlowestSwipeInchesASecond = 3;
constexpr float kPinchThreshold = 0.05f;
constexpr float kRotationThresholdDegrees = 5;

bool IsLift(Input kind) {
    return kind == Input::Up || kind == Input::Cancel;
}

}  // namespace

GestureRecognizer::GestureRecognizer() {
    PointerQueue::Get().OnInput.Add(this, &GestureRecognizer::OnInput);
}

// Divides by the number of fingers, so at least one must be listed. A lifted one still is while
// `OnFingers` runs, which lets `End` use this on the last lift.
Vec2 GestureRecognizer::Focus() const {
    Vec2 sum{};
    for (const Finger& finger : _fingers) sum += finger.position;
    return sum / static_cast<float>(_fingers.size());
}

float GestureRecognizer::InchesMoved() const {
    float pixels = 0;
    for (const Finger& finger : _fingers)
        pixels = std::max(pixels, glm::distance(finger.start, finger.position));
    return pixels / std::max(Screen::Dpi(), 1.f);
}

float GestureRecognizer::SecondsHeld() const {
    return static_cast<float>(Time::RealNow() - _touchStart);
}

void GestureRecognizer::Proceed(Gesture gesture) {
    gesture.state = std::exchange(_isActive, true) ? Gesture::State::Executing : Gesture::State::Began;
    gesture.focus = Focus();
    OnReport.Invoke(gesture);
}

void GestureRecognizer::End() {
    if (std::exchange(_isActive, false)) OnReport.Invoke({.focus = Focus()});
}

void GestureRecognizer::OnInput(const PointerInput& input) {
    if (input.kind == Input::Down) {
        if (_fingers.empty()) {
            _touchStart = Time::RealNow();
            _mostFingers = 0;
            _hasStrayed = false;
        }
        _fingers.push_back({input.finger, input.position, input.position});
        _mostFingers = std::max(_mostFingers, _fingers.size());
    }
    const auto finger = std::ranges::find(_fingers, input.finger, &Finger::id);
    if (finger == _fingers.end()) return;  // it came down before this recogniser was made
    finger->position = input.position;
    _hasStrayed = _hasStrayed || InchesMoved() > kRestInches;

    // A listener's fault must not leave a lifted finger listed.
    Guarded(*this, [&] { OnFingers(input.kind); });
    if (IsLift(input.kind)) _fingers.erase(finger);
}

void TapRecognizer::OnFingers(Input kind) {
    if (kind == Input::Down) _focus = Focus();
    if (kind == Input::Cancel) _focus.reset();
    // Only the last finger to lift decides. With two fingers the first up still finds two listed
    // and is passed over; the second finds one, and `MostFingers` is still 2.
    if (kind != Input::Up || Fingers().size() > 1 || !_focus) return;
    if (MostFingers() == _fingerCount && !HasStrayed() && SecondsHeld() <= kLongestTapSeconds) {
        OnReport.Invoke({.focus = *_focus});
    }
}

void PanRecognizer::OnFingers(Input kind) {
    if (IsLift(kind) || MostFingers() > 1) return End();
    if (kind == Input::Down) _reported = Focus();
    if (kind != Input::Move || (!IsActive() && InchesMoved() < _thresholdInches)) return;
    // `_reported` stays where the finger came down until the threshold is reached, so the first
    // report holds the whole way so far and no movement is lost.
    Proceed({.delta = Focus() - std::exchange(_reported, Focus())});
}

void LongPressRecognizer::OnFingers(Input kind) {
    if (kind == Input::Move) {
        if (IsActive()) Proceed({});
        return;
    }
    _beginning.Stop();
    End();
    if (kind == Input::Down && MostFingers() == 1) _beginning = BeginSoon();
}

Task<> LongPressRecognizer::BeginSoon() {
    co_await WaitRealSeconds(_seconds);
    // A lift or a second finger stops this task before it gets here, so only straying is left to
    // check.
    if (!HasStrayed()) Proceed({});
}

void SwipeRecognizer::OnFingers(Input kind) {
    if (kind != Input::Up || MostFingers() > 1) return;
    // The way needed grows with time: after 0.2 seconds it is 1 inch, since 0.6 is below the
    // minimum, and after 0.5 seconds 1.5 inches.
    if (InchesMoved() < std::max(kShortestSwipeInches, kSlowestSwipeInchesASecond * SecondsHeld())) return;
    OnReport.Invoke({.focus = Focus(), .delta = Focus() - Fingers().front().start});
}

void TwoFingerRecognizer::OnFingers(Input kind) {
    if (IsLift(kind) || Fingers().size() != 2) {
        _reportedSpan.reset();
        return End();
    }
    const Vec2 span = Fingers()[1].position - Fingers()[0].position;
    if (span == Vec2(0)) return;
    const Vec2 before = _reportedSpan.value_or(span);
    const Gesture step{
        .scale = glm::length(span) / glm::length(before),
        .degrees = kRadToDeg * std::atan2(before.x * span.y - before.y * span.x, glm::dot(before, span))};
    const bool isClear = _kind == Kind::Pinch ? std::abs(step.scale - 1) >= kPinchThreshold
                                              : std::abs(step.degrees) >= kRotationThresholdDegrees;
    const bool reports = IsActive() || isClear;
    // Until the gesture begins the old span stays the reference, so slow steps add up: from 100
    // pixels, 103 is no pinch yet but 106 is, with scale 1.06.
    _reportedSpan = reports ? span : before;
    if (reports) Proceed(step);
}
