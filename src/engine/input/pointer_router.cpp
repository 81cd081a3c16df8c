/*
 * Carries each finger's inputs to the handlers of the objects under it. A down finds the press and
 * drag handlers once and stores them with the finger; later inputs go to those, wherever the
 * finger is by then, while hovering is worked out anew for each input. Handlers may switch off or
 * destroy anything, so they are held by `Ref` and looked at again before each call.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/hit_test.h"

namespace {

using Handlers = std::vector<Ref<Component>>;

bool Wants(const PressHandler& handler) {
    return handler.WantsPresses();
}
bool Wants(const DragHandler& handler) {
    return handler.WantsDrags();
}
bool Wants(const HoverHandler&) {
    return true;
}

template <class Kind>
void AddHandlers(const SceneObject& object, Handlers& handlers) {
    for (const auto& component : object.Components()) {
        const auto* handler = dynamic_cast<const Kind*>(component.get());
        if (handler && component->IsLive() && Wants(*handler)) handlers.emplace_back(*component);
    }
}

// Presses and drags stop at the first object upwards that has a handler; hovering collects them
// all up to the root.
enum class Reach { Nearest, All };

/// On `object` or above it.
template <class Kind>
Handlers FindHandlers(Ref<SceneObject> object, Reach reach = Reach::Nearest) {
    Handlers handlers;
    for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        AddHandlers<Kind>(at->GetObject(), handlers);
        if (reach == Reach::Nearest && !handlers.empty()) break;
    }
    return handlers;
}

bool IsLive(Ref<Component> handler) {
    return handler && handler->IsLive();
}

// Null when no handler in the list is live. Lists found with `Nearest` belong to one object, so
// the first live one speaks for all.
const SceneObject* ObjectOf(const Handlers& handlers) {
    const auto live = std::ranges::find_if(handlers, IsLive);
    return live == handlers.end() ? nullptr : &(*live)->GetObject();
}

/// Also calls those that are switched off: this is how they hear the end of what they began.
template <class Kind>
void Tell(const Handlers& handlers, void (Kind::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component> handler : handlers) {
        if (!handler) continue;
        Component& component = *handler;
        Guarded(component, [&] { (dynamic_cast<Kind&>(component).*method)(event); });
    }
}

/// Returns those that were still live when their turn came, and so were called.
template <class Kind>
Handlers TellLive(const Handlers& handlers, void (Kind::*method)(const PointerEvent&),
                  const PointerEvent& event) {
    Handlers told;
    for (const Ref<Component> handler : handlers) {
        if (!IsLive(handler)) continue;
        told.push_back(handler);
        Tell({handler}, method, event);
    }
    return told;
}

Handlers Without(Handlers handlers, const Handlers& others) {
    std::erase_if(handlers, [&](Ref<Component> handler) { return std::ranges::count(others, handler) > 0; });
    return handlers;
}

PointerEvent Cancelled(PointerEvent event) {
    event.isCancelled = true;
    return event;
}

}  // namespace

PointerRouter::PointerRouter() {
    PointerQueue::Get().OnInput.Add(this, &PointerRouter::Route);
}

bool PointerRouter::HasHandler(const SceneObject& object) {
    Handlers handlers;
    AddHandlers<PressHandler>(object, handlers);
    AddHandlers<DragHandler>(object, handlers);
    return !handlers.empty();
}

// Ends a drag whose object was switched off even when its finger sends nothing more.
void PointerRouter::Run() {
    for (auto& [number, finger] : _fingers) CancelDragIfOff(finger);
}

void PointerRouter::Route(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    if (input.kind == Kind::Down) {
        _fingers[input.finger] = {
            .event = {.finger = input.finger, .position = input.position, .pressPosition = input.position}};
    }
    const auto entry = _fingers.find(input.finger);
    if (entry == _fingers.end()) return;

    Finger& finger = entry->second;
    CancelDragIfOff(finger);
    const std::vector<Ref<SceneObject>> hits = RaycastInterface(input.position);
    finger.event.over = hits.empty() ? nullptr : hits.front();
    // Swaps in the new position and measures from the old one. On a down both are the same, so the
    // delta is zero.
    finger.event.delta = input.position - std::exchange(finger.event.position, input.position);
    finger.event.isCancelled = input.kind == Kind::Cancel;

    if (input.kind == Kind::Down) return Press(finger);
    if (input.kind == Kind::Move) return Move(finger);
    Lift(finger);
    _fingers.erase(entry);
}

void PointerRouter::Press(Finger& finger) {
    const PointerEvent& event = finger.event;
    Guarded(*this, [&] { OnFingerDown.Invoke(event); });
    Hover(finger, event.over);

    const Handlers pressed = FindHandlers<PressHandler>(event.over);
    finger.dragged = FindHandlers<DragHandler>(event.over);
    const bool dragsAtOnce = std::ranges::any_of(
        finger.dragged, [](Ref<Component> handler) { return handler.As<DragHandler>()->DragsAtOnce(); });
    // A drag that starts at once keeps the press from any other object, but an object that handles
    // both hears its down before the drag begins.
    if (!dragsAtOnce || ObjectOf(pressed) == ObjectOf(finger.dragged)) {
        finger.pressed = TellLive(pressed, &PressHandler::HandlePointerDown, event);
    }
    if (dragsAtOnce) BeginDrag(finger);
}

void PointerRouter::Move(Finger& finger) {
    const PointerEvent& event = finger.event;
    Hover(finger, event.over);
    if (finger.isDragging) {
        TellLive(finger.dragged, &DragHandler::HandleDrag, event);
    } else if (glm::distance(event.position, event.pressPosition) > kDragThreshold) {
        BeginDrag(finger);
    }
}

void PointerRouter::Lift(Finger& finger) {
    const PointerEvent& event = finger.event;
    // Worked out before the up is told, since that handler may switch off or destroy what is
    // compared. With nothing pressed both sides can be null, and the click then calls nobody.
    const bool isClick = !event.isCancelled && !finger.isDragging &&
                         ObjectOf(FindHandlers<PressHandler>(event.over)) == ObjectOf(finger.pressed);
    Tell(finger.pressed, &PressHandler::HandlePointerUp, event);
    if (isClick) TellLive(finger.pressed, &PressHandler::HandleClick, event);
    if (finger.isDragging) Tell(finger.dragged, &DragHandler::HandleDragEnd, event);
    Hover(finger, nullptr);
}

void PointerRouter::Hover(Finger& finger, Ref<SceneObject> over) {
    // With A and B hovered and B and C wanted, A hears an exit, C an enter and B nothing. Only
    // live handlers are wanted, so one that was switched off gets its exit here too.
    const Handlers wanted = FindHandlers<HoverHandler>(over, Reach::All);
    const Handlers left = Without(finger.hovered, wanted);
    finger.hovered = Without(finger.hovered, left);
    Tell(left, &HoverHandler::HandlePointerExit, finger.event);
    const Handlers entered =
        TellLive(Without(wanted, finger.hovered), &HoverHandler::HandlePointerEnter, finger.event);
    finger.hovered.insert(finger.hovered.end(), entered.begin(), entered.end());
}

void PointerRouter::BeginDrag(Finger& finger) {
    // Taken out of the finger, so a drag that cannot begin is not tried again on the next move.
    const Handlers handlers = std::exchange(finger.dragged, {});
    const SceneObject* object = ObjectOf(handlers);
    if (!object) return;

    const bool isTaken = IsDragged(*object);
    // The press ends as cancelled if the drag belongs to another object, or if another finger
    // already drags this one, in which case no drag begins at all. A press on the dragged object
    // itself goes on until the lift, without a click.
    if (isTaken || ObjectOf(finger.pressed) != object) {
        Tell(std::exchange(finger.pressed, {}), &PressHandler::HandlePointerUp, Cancelled(finger.event));
    }
    if (isTaken) return;
    finger.isDragging = true;
    // Only those that heard the begin are kept, so nobody else hears the end.
    finger.dragged = TellLive(handlers, &DragHandler::HandleDragBegin, finger.event);
    TellLive(finger.dragged, &DragHandler::HandleDrag, finger.event);
}

void PointerRouter::CancelDragIfOff(Finger& finger) {
    if (!finger.isDragging || ObjectOf(finger.dragged)) return;
    // Empties the list but leaves `isDragging` set, so that the lift tells no second end and no
    // click, and no new drag begins.
    Tell(std::exchange(finger.dragged, {}), &DragHandler::HandleDragEnd, Cancelled(finger.event));
}

bool PointerRouter::IsDragged(const SceneObject& object) const {
    return std::ranges::any_of(_fingers, [&](const auto& entry) {
        return entry.second.isDragging && ObjectOf(entry.second.dragged) == &object;
    });
}
