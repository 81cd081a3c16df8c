// A list of listeners that are called at once, in the order they were added.
//
// A listener is an owner and a method, so it can be removed by name and ends with its owner.
// One that is added during a call first hears the next call; one that is removed during a call is
// not called. Handlers bound in a template come first, and their exceptions are logged; the
// exception of any other listener goes to whoever raised the event.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

class CopyContext;
struct Handler;

/// A call that a template asks an event to make.
struct BoundHandler {
    ObjectHandle target;
    const Handler* handler = nullptr;
    /// The template's own argument; without one the handler gets those of the event.
    std::shared_ptr<const void> argument = nullptr;
};

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy has the same bound handlers and no listeners.
    EventBase(const EventBase& other) : _bound(other._bound) {}
    EventBase(EventBase&&) = default;
    EventBase& operator=(const EventBase& other) { return *this = EventBase(other); }
    EventBase& operator=(EventBase&&) = default;

    /// Removes every listener of `owner`.
    void RemoveAll(const Object* owner);
    /// Removes every listener. Bound handlers stay.
    void Clear();

    size_t ListenerCount() const;
    const std::vector<BoundHandler>& Bound() const { return _bound; }
    void SetBound(std::vector<BoundHandler> handlers) { _bound = std::move(handlers); }
    /// Takes the bound handlers of `original`, pointed at the copy.
    void CopyBound(const EventBase& original, const CopyContext& context);

    /// How many listeners all events hold, for finding leaks.
    static size_t TotalListenerCount();

protected:
    using Arguments = std::span<const void* const>;
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void AddListener(const Object& owner, MethodKey method, std::function<void(Arguments)> call);
    void RemoveListener(const Object& owner, MethodKey method);
    void Raise(Arguments arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Leaves the list that a running call may be walking as it is and returns a new one.
    Listeners& Rewrite(const std::function<bool(const Listener&)>& drop);

    std::vector<BoundHandler> _bound;
    std::shared_ptr<const Listeners> _listeners;
};

template <class... Args>
class Event : public EventBase {
public:
    /// Calls `owner->method`, which takes the event's arguments or none. Adding twice calls twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        AddListener(*owner, KeyOf(method),
                    [owner, method](Arguments arguments) { Call(arguments, method, owner); });
    }

    /// Calls `function` for as long as `owner` lives, so it may capture `owner`.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(const Object* owner, Function function) {
        AddListener(*owner, {}, [function](Arguments arguments) mutable { Call(arguments, function); });
    }

    /// Undoes the last `Add` of this owner and method, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveListener(*owner, KeyOf(method));
    }

    void Invoke(Args... args) const {
        const std::array<const void*, sizeof...(Args)> arguments{&args...};
        Raise(arguments);
    }

private:
    template <class Function, class... Bound>
    static void Call(Arguments arguments, Function& function, Bound... bound) {
        if constexpr (std::is_invocable_v<Function&, Bound..., const Args&...>) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                std::invoke(function, bound..., Unpack<Args>(arguments[I])...);
            }(std::index_sequence_for<Args...>{});
        } else {
            std::invoke(function, bound...);
        }
    }

    template <class Arg>
    static const Arg& Unpack(const void* argument) {
        return *static_cast<std::remove_reference_t<Arg>*>(const_cast<void*>(argument));
    }
};
