/*
 * Builds each wait as a `FrameWait` that sets the limits it needs and leaves the rest at defaults.
 * `Arm` parks the waiter with the scheduler, `IsDue` tells whether the wait is over, and `Result`
 * throws if it was cancelled or its condition failed. The task combinators and delayed calls are
 * built on these waits and on `TaskState`.
 */
#include "engine/task/waits.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/task/scheduler.h"

namespace {

/// Fifty frames of 0.02f add up to a hair under one second, and must count as one.
constexpr double kClockTolerance = 1e-5;

// A type of its own, so that its promise carries the kind by which `CancelDelayedCalls` picks
// these tasks out.
struct DelayedCall : TaskHandle {
    using promise_type = TaskDetail::Promise<DelayedCall, void, TaskKind::DelayedCall>;
    using TaskHandle::TaskHandle;
};

DelayedCall RunDelayed(const Object& /*owner*/, float seconds, std::function<void()> call) {
    co_await WaitSeconds(seconds);
    call();
}

}  // namespace

bool FrameWait::IsDue() const {
    // Checked first, so that a cancelled wait ends without its condition being asked again.
    if (token.IsCancelled()) return true;
    if (Time::FrameCount() < frame) return false;
    if (Time::Now() + kClockTolerance < time || Time::RealNow() + kClockTolerance < realTime) return false;
    try {
        return !condition || condition();
    } catch (...) {
        *conditionFailure = std::current_exception();
        // A condition that throws counts as due, so that `Result` can rethrow the error to the
        // waiter.
        return true;
    }
}

void FrameWait::Arm(std::shared_ptr<TaskState> waiter) const {
    Scheduler::Get().Park(std::move(waiter), *this);
}

void FrameWait::Result() const {
    token.ThrowIfCancelled();
    if (conditionFailure && *conditionFailure) std::rethrow_exception(*conditionFailure);
}

FrameWait NextFrame(CancellationToken token) {
    return {.frame = Time::FrameCount() + 1, .token = std::move(token)};
}

FrameWait EndOfFrame() {
    return {.atEndOfFrame = true};
}

FrameWait WaitSeconds(float seconds, CancellationToken token) {
    // Starting from `NextFrame` makes even a wait of 0 seconds last until the next frame.
    FrameWait wait = NextFrame(std::move(token));
    wait.time = Time::Now() + seconds;
    return wait;
}

FrameWait WaitMilliseconds(int milliseconds, CancellationToken token) {
    FrameWait wait = NextFrame(std::move(token));
    // Dividing by a double keeps the fraction: 1500 gives 1.5, not 1.
    wait.time = Time::Now() + milliseconds / 1000.0;
    return wait;
}

FrameWait WaitRealSeconds(float seconds, CancellationToken token) {
    FrameWait wait = NextFrame(std::move(token));
    wait.realTime = Time::RealNow() + seconds;
    return wait;
}

// Copies of the wait share the failure slot, so what one copy's `IsDue` stores, another's `Result`
// finds.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {.condition = std::move(condition),
            .token = std::move(token),
            .conditionFailure = std::make_shared<std::exception_ptr>()};
}

Task<> AsTask(FrameWait wait) {
    co_await wait;
}

Task<> WhenAll(std::vector<TaskHandle> tasks) {
    std::exception_ptr firstFailure;
    for (const TaskHandle& task : tasks) {
        try {
            // Catching here lets the loop go on to wait for the remaining tasks after one fails.
            co_await task;
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

Task<size_t> WhenAny(std::vector<TaskHandle> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    const TaskSource<size_t> first;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // A continuation added to an ended task would not be called, so such a task settles the
        // result here. With task 0 running and task 1 over, the index is 1.
        if (tasks[i].IsOver()) {
            first.Complete(i);
            break;
        }
        tasks[i].State()->OnEnd([first, i] { first.Complete(i); });
    }
    return first.GetTask();
}

void CallAfter(const Object& owner, float seconds, std::function<void()> call) {
    RunDelayed(owner, seconds, std::move(call));
}

void CancelDelayedCalls(const Object& owner) {
    TaskState::StopAll(owner, TaskKind::DelayedCall);
}

void StopRoutines(const Object& owner) {
    TaskState::StopAll(owner, TaskKind::Routine);
}
