// Coroutines that start at once and resume on the frame loop.
//
// The owner of a coroutine is the `Object` whose member function it is, or the one it takes by
// reference as its first parameter; any other belongs to the runtime. It ends with its owner.
// Coroutines take their other arguments by value and are never capturing lambdas.
//
// The returned value is only a handle: dropping it lets the coroutine run on. An exception that
// nobody has awaited by the end of the frame is logged with the owner's path.
#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/task/task_state.h"

/// A task of any result, or none: the default handle counts as ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->IsRunning(); }
    bool Succeeded() const { return !_state || _state->GetStatus() == TaskState::Status::Succeeded; }

    /// Safe from inside the task itself, which then runs on to its next wait. Tasks that it has
    /// started or is waiting for go on; those waiting for it get `TaskCancelled`.
    void Stop() const {
        if (_state) _state->Stop();
    }

    // With these three a type can follow `co_await`.
    bool IsOver() const { return !IsRunning(); }
    void Arm(std::shared_ptr<TaskState> waiter) const {
        _state->OnEnd([waiter = std::move(waiter)] { waiter->Resume(); });
    }
    void Result() const {
        if (_state) _state->ThrowIfUnsuccessful();
    }

    const std::shared_ptr<TaskState>& State() const { return _state; }

private:
    std::shared_ptr<TaskState> _state;
};

namespace TaskDetail {

template <class T>
struct State : TaskState {
    std::optional<T> value;
};

template <>
struct State<void> : TaskState {};

template <class Wait>
struct Awaiter {
    Wait wait;
    TaskState& task;

    bool await_ready() const { return task.IsRunning() && wait.IsOver(); }
    void await_suspend(std::coroutine_handle<>) {
        if (task.Suspend()) wait.Arm(task.shared_from_this());
    }
    auto await_resume() { return wait.Result(); }
};

struct FinalAwaiter : std::suspend_always {
    TaskState& task;
    std::exception_ptr error;

    void await_suspend(std::coroutine_handle<>) noexcept { task.Finish(std::move(error)); }
};

template <class T>
struct Returns {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();
    void return_value(T value) { state->value = std::move(value); }
};

template <>
struct Returns<void> {
    std::shared_ptr<State<void>> state = std::make_shared<State<void>>();
    void return_void() {}
};

template <class Handle, class T, TaskKind kKind>
class Promise : public Returns<T> {
public:
    Promise() = default;

    template <std::derived_from<Object> Owner, class... Args>
    explicit Promise(Owner& owner, Args&...) : _owner(&owner) {}

    Handle get_return_object() {
        this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), _owner, kKind);
        return Handle(this->state);
    }

    std::suspend_never initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this->state, std::move(_error)}; }
    void unhandled_exception() { _error = std::current_exception(); }

    template <class Wait>
    Awaiter<Wait> await_transform(Wait wait) {
        return {std::move(wait), *this->state};
    }

private:
    const Object* _owner = nullptr;
    std::exception_ptr _error;
};

}  // namespace TaskDetail

/// A coroutine that runs on while its owner's object is switched off.
template <class T = void>
class Task : public TaskHandle {
public:
    using promise_type = TaskDetail::Promise<Task, T, TaskKind::Task>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : TaskHandle(std::move(state)) {}

    /// What the ended task returned; throws what it threw.
    T Result() const {
        TaskHandle::Result();
        if constexpr (!std::is_void_v<T>) return static_cast<TaskDetail::State<T>&>(*State()).value.value();
    }
};

/// A coroutine of a component that also stops when the component's object is switched off.
class Routine : public TaskHandle {
public:
    using promise_type = TaskDetail::Promise<Routine, void, TaskKind::Routine>;
    using TaskHandle::TaskHandle;
};

/// A task that is ended by hand, to await something that reports through a callback. Copies share
/// the task, and the first to end it wins. Waiters resume inside the call that ends it.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (!_state->IsRunning()) return;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }

    void Cancel() const { _state->Stop(); }

private:
    std::shared_ptr<TaskDetail::State<T>> _state = std::make_shared<TaskDetail::State<T>>();
};
