// What a coroutine, its owner and those who wait for it share. Game code uses task.h.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

/// Thrown by a wait that was cancelled or whose task was stopped. Left uncaught, it ends the
/// waiting task quietly.
struct TaskCancelled : std::exception {
    const char* what() const noexcept override { return "task cancelled"; }
};

enum class TaskKind { Task, Routine, DelayedCall };

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    Status GetStatus() const { return _status; }
    bool IsRunning() const { return _status == Status::Running; }

    /// Puts a coroutine that is about to run its first step under `owner`, or under the runtime.
    void Begin(std::coroutine_handle<> coroutine, const Object* owner, TaskKind kind);
    /// Called by the coroutine at a wait. False when it was stopped meanwhile: it is then gone.
    bool Suspend();
    /// Does nothing to a task that has ended.
    void Resume();

    /// Ends the task, with `error` if there is one, and resumes its waiters at once.
    void Finish(std::exception_ptr error = nullptr);
    /// Ends the task where it waits, or at its next wait when it is running now. Its waiters are
    /// cancelled on the frame loop, by when those that fall together with it have been stopped too.
    void Stop();

    /// Calls `continuation` when this running task ends.
    void OnEnd(std::function<void()> continuation);
    /// Throws what the ended task threw, or `TaskCancelled`. A failure seen here is not logged.
    void ThrowIfUnsuccessful();
    bool IsFailureSeen() const { return _failureSeen; }
    const std::exception_ptr& Failure() const { return _error; }

    static void StopAll(const Object& owner);
    static void StopAll(const Object& owner, TaskKind kind);

    /// How many coroutines exist, for finding leaks.
    static size_t CoroutineCount();

private:
    void DestroyCoroutine();
    void LeaveOwner();

    Status _status = Status::Running;
    TaskKind _kind = TaskKind::Task;
    bool _executing = false;
    bool _failureSeen = false;
    std::coroutine_handle<> _coroutine;
    Object* _owner = nullptr;  // lists this task and stops it before going
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};
