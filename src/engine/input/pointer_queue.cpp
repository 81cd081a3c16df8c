/*
 * Holds inputs until its turn in the frame, then raises them one by one while tracking which
 * fingers are down. Blocking only leaves a request to cancel, which `Run` carries out before the
 * first input and after each one, so listeners hear a cancel for each finger still down.
 */
#include "engine/input/pointer_queue.h"

#include <algorithm>
#include <utility>

using Kind = PointerInput::Kind;

void PointerQueue::Block(const Object& owner) {
    Unblock(owner);
    _blockers.emplace_back(owner);
    _cancelsAll = true;
}

void PointerQueue::Unblock(const Object& owner) {
    std::erase_if(_blockers, [&](Ref<const Object> blocker) { return !blocker || blocker.Get() == &owner; });
}

bool PointerQueue::IsBlocked() const {
    return std::ranges::any_of(_blockers, [](Ref<const Object> blocker) { return blocker != nullptr; });
}

void PointerQueue::Run() {
    CancelAllIfAsked();
    // Emptied first, so what a listener pushes meanwhile waits for the next run.
    for (const PointerInput& input : std::exchange(_queued, {})) {
        if (!IsBlocked()) Accept(input);
        CancelAllIfAsked();
    }
}

void PointerQueue::Accept(const PointerInput& input) {
    _lastPosition = input.position;
    const auto held = std::ranges::find(_fingers, input.finger, &PointerInput::finger);
    if (input.kind == Kind::Down) {
        if (held != _fingers.end()) Cancel(*held);
        _fingers.push_back(input);
    } else if (held == _fingers.end()) {
        return;
    } else if (input.kind == Kind::Move) {
        *held = input;
    } else {
        _fingers.erase(held);
    }
    Raise(input);
}

void PointerQueue::Raise(const PointerInput& input) {
    Guarded(*this, [&] { OnInput.Invoke(input); });
}

// Takes a copy, because `Accept` erases the entry of `_fingers` that the argument comes from.
// Calling `Accept` directly lets the cancel through a block.
void PointerQueue::Cancel(PointerInput held) {
    held.kind = Kind::Cancel;
    Accept(held);
}

// Not done by `Block` itself, which a listener may call in the middle of an input.
void PointerQueue::CancelAllIfAsked() {
    if (!std::exchange(_cancelsAll, false)) return;
    while (!_fingers.empty()) Cancel(_fingers.front());
}
