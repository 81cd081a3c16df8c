/*
 * Keeps an event's listeners and calls them. A list that a call may be walking is left as it is:
 * adding and removing go through Rewrite, which builds a new list of the same shared listeners,
 * while Raise holds on to the one it began with. A removal still reaches a running call, because
 * it clears the owner in the listener itself.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/data/schema.h"

namespace {

// Counts listener objects, including those of dead owners that no Rewrite has swept out yet.
size_t totalListeners = 0;

}  // namespace

struct EventBase::Listener {
    Listener(ObjectHandle listenerOwner, MethodKey key, std::function<void(Arguments)> function)
        : owner(listenerOwner), method(key), call(std::move(function)) {
        ++totalListeners;
    }
    ~Listener() { --totalListeners; }

    ObjectHandle owner;  // cleared on removal, which a running call then sees
    MethodKey method;
    std::function<void(Arguments)> call;
};

void EventBase::RemoveAll(const Object* owner) {
    Rewrite([owner](const Listener& listener) { return listener.owner == owner->GetHandle(); });
}

void EventBase::Clear() {
    Rewrite([](const Listener&) { return true; });
}

size_t EventBase::ListenerCount() const {
    if (!_listeners) return 0;
    // Listeners of dead owners stay in the list until the next Rewrite, but don't count.
    return std::ranges::count_if(*_listeners, [](const auto& listener) { return listener->owner.Resolve(); });
}

void EventBase::CopyBound(const EventBase& original, const CopyContext& context) {
    _bound = original._bound;
    for (BoundHandler& binding : _bound) {
        binding.target = context.Map(binding.target);
        if (binding.argument)
            binding.argument = binding.handler->copyArgument(binding.argument.get(), context);
    }
}

size_t EventBase::TotalListenerCount() {
    return totalListeners;
}

void EventBase::AddListener(const Object& owner, MethodKey method, std::function<void(Arguments)> call) {
    // Drops nothing by choice, yet still sweeps out listeners whose owner is dead.
    Rewrite([](const Listener&) {
        return false;
    }).push_back(std::make_shared<Listener>(owner.GetHandle(), method, std::move(call)));
}

void EventBase::RemoveListener(const Object& owner, MethodKey method) {
    if (!_listeners) return;
    const auto last = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const auto& listener) {
        return listener->owner == owner.GetHandle() && listener->method == method;
    });
    if (last == _listeners->rend()) return;
    // Compares addresses, since the same owner and method may have been added twice.
    Rewrite([found = last->get()](const Listener& listener) { return &listener == found; });
}

void EventBase::Raise(Arguments arguments) const {
    // Both are copies, since a call may change or destroy this event.
    const std::shared_ptr<const Listeners> listeners = _listeners;
    const std::vector<BoundHandler> bound = _bound;

    for (const BoundHandler& binding : bound) {
        Object* target = binding.target.Resolve();
        if (!target) continue;
        const void* own[] = {binding.argument.get()};
        Guarded(*target,
                [&] { binding.handler->call(*target, binding.argument ? Arguments(own) : arguments); });
    }
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        // Resolved just before the call, as an earlier one may have removed this listener or
        // destroyed its owner.
        if (listener->owner.Resolve()) listener->call(arguments);
    }
}

EventBase::Listeners& EventBase::Rewrite(const std::function<bool(const Listener&)>& drop) {
    auto kept = std::make_shared<Listeners>();
    if (_listeners) {
        for (const auto& listener : *_listeners) {
            // Older lists share this listener, so a call that is walking one skips it from now on.
            if (drop(*listener)) listener->owner = {};
            if (listener->owner.Resolve()) kept->push_back(listener);
        }
    }
    _listeners = kept;
    return *kept;
}
