/*
 * Drives the life of a task's shared state. `Begin` lists it under an owner, `Suspend` and
 * `Resume` bracket the stretches in which its coroutine executes, and `Finish` or `Stop` ends it.
 * Once ended, a task leaves its owner's list, its status no longer changes, and its coroutine is
 * destroyed as soon as it is not executing.
 */
#include "engine/task/task_state.h"

#include <algorithm>
#include <utility>

#include "engine/task/scheduler.h"

namespace {

size_t coroutineCount = 0;

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void TaskState::Begin(std::coroutine_handle<> coroutine, const Object* owner, TaskKind kind) {
    ++coroutineCount;
    _coroutine = coroutine;
    _kind = kind;
    _executing = true;
    // Under a destroyed owner the task starts out cancelled and unlisted; its first `Suspend` then
    // destroys the coroutine.
    if (owner && owner->IsDestroyed()) {
        _status = Status::Cancelled;
        return;
    }
    // The list of tasks is bookkeeping, not part of the owner's value.
    _owner = owner ? const_cast<Object*>(owner) : &Scheduler::Get();
    _owner->_tasks.push_back(shared_from_this());
}

bool TaskState::Suspend() {
    _executing = false;
    if (IsRunning()) return true;
    DestroyCoroutine();
    return false;
}

void TaskState::Resume() {
    if (!IsRunning()) return;
    _executing = true;
    _coroutine.resume();
}

void TaskState::Finish(std::exception_ptr error) {
    // Leaving the owner and destroying the coroutine may drop the other shares, so this one keeps
    // the members alive until the waiters have been called.
    const auto self = shared_from_this();
    const bool failed = error && !IsCancellation(error);
    if (failed) {
        _error = error;
        Scheduler::Get().WatchFailure(self, _owner ? _owner->LogName() : "task");
    }
    // A task stopped while executing is already Cancelled here and stays so, however its coroutine
    // ended.
    if (IsRunning()) _status = failed ? Status::Failed : (error ? Status::Cancelled : Status::Succeeded);
    LeaveOwner();
    DestroyCoroutine();
    for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

void TaskState::Stop() {
    if (!IsRunning()) return;
    const auto self = shared_from_this();
    _status = Status::Cancelled;
    LeaveOwner();
    // A coroutine cannot be destroyed while it executes, so that case is left to `Suspend` or
    // `Finish`.
    if (!_executing) DestroyCoroutine();
    for (auto& continuation : std::exchange(_continuations, {}))
        Scheduler::Get().Post(std::move(continuation));
}

void TaskState::OnEnd(std::function<void()> continuation) {
    _continuations.push_back(std::move(continuation));
}

void TaskState::ThrowIfUnsuccessful() {
    if (_status == Status::Cancelled) throw TaskCancelled();
    if (_status != Status::Failed) return;
    _failureSeen = true;
    std::rethrow_exception(_error);
}

void TaskState::StopAll(const Object& owner) {
    while (!owner._tasks.empty()) owner._tasks.back()->Stop();
}

void TaskState::StopAll(const Object& owner, TaskKind kind) {
    if (owner._tasks.empty()) return;
    // Iterates over a copy, since `Stop` erases from the owner's list.
    for (const auto& task : std::vector(owner._tasks)) {
        if (task->_kind == kind) task->Stop();
    }
}

size_t TaskState::CoroutineCount() {
    return coroutineCount;
}

void TaskState::DestroyCoroutine() {
    if (!_coroutine) return;
    --coroutineCount;
    // The coroutine may hold the last share of this state, so nothing follows.
    std::exchange(_coroutine, {}).destroy();
}

void TaskState::LeaveOwner() {
    if (!_owner) return;
    std::erase_if(std::exchange(_owner, nullptr)->_tasks,
                  [this](const auto& task) { return task.get() == this; });
}
