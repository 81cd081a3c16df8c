// What a coroutine can wait for. A wait on the frame loop is never over before the next frame,
// except the one for the end of this frame and a condition that already holds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task/task.h"

/// Lets a wait see that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw TaskCancelled();
    }

protected:
    std::shared_ptr<bool> _cancelled;
};

/// Cancels the waits that were given its token. Copies share the flag; assign a new source to
/// start afresh.
class CancellationSource : public CancellationToken {
public:
    CancellationSource() { _cancelled = std::make_shared<bool>(false); }

    CancellationToken Token() const { return *this; }
    /// Those waits throw `TaskCancelled` at the frame loop's next look at them.
    void Cancel() const { *_cancelled = true; }
};

/// Made by the functions below; over when all its conditions hold.
struct [[nodiscard]] FrameWait {
    int64_t frame = 0;
    double time = 0;
    double realTime = 0;
    bool atEndOfFrame = false;
    std::function<bool()> condition;
    CancellationToken token;
    std::shared_ptr<std::exception_ptr> conditionFailure;

    bool IsDue() const;

    bool IsOver() const { return token.IsCancelled() || (condition && IsDue()); }
    void Arm(std::shared_ptr<TaskState> waiter) const;
    void Result() const;
};

FrameWait NextFrame(CancellationToken token = {});
/// After drawing and before destruction.
FrameWait EndOfFrame();
/// Game time.
FrameWait WaitSeconds(float seconds, CancellationToken token = {});
FrameWait WaitMilliseconds(int milliseconds, CancellationToken token = {});
FrameWait WaitRealSeconds(float seconds, CancellationToken token = {});
/// Asks now and then once a frame. `condition` may capture the coroutine's owner and locals.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Turns a wait into a task, for `WhenAny`.
Task<> AsTask(FrameWait wait);

/// Ends when all have ended, with the first failure in list order if there is one.
Task<> WhenAll(std::vector<TaskHandle> tasks);
/// The index of the first to end, in whatever way. The others go on.
Task<size_t> WhenAny(std::vector<TaskHandle> tasks);

/// Runs `call` after `seconds` of game time, also if the owner's object is off by then.
void CallAfter(const Object& owner, float seconds, std::function<void()> call);
void CancelDelayedCalls(const Object& owner);

void StopRoutines(const Object& owner);
