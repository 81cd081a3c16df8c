// What a component on an interface object implements, next to `Component`, to hear fingers.
//
// An object with a press or drag handler can be touched over its whole rectangle, also without a
// graphic. A touch goes to the nearest object at or above the one it hits that has a handler of the
// kind, and there to all of them. A handler may switch off or destroy anything.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"

class SceneObject;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{};
    /// Since this finger's last input.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// The frontmost touchable object under the finger, if any.
    Ref<SceneObject> over;
    /// On an up or a drag's end that is not the player letting go: the touch was cancelled, input was
    /// blocked, the object was switched off, or the press has become a drag of another object.
    bool isCancelled = false;
};

/// Every down is followed by its up, unless the handler is destroyed first.
class PressHandler {
public:
    /// While false, presses go past this handler.
    virtual bool WantsPresses() const { return true; }
    virtual void HandlePointerDown(const PointerEvent&) {}
    virtual void HandlePointerUp(const PointerEvent&) {}
    /// After the up, when the finger lifts over the object it pressed and has dragged nothing.
    virtual void HandleClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Hears a finger come over its object or any descendant, and leave or lift.
class HoverHandler {
public:
    virtual void HandlePointerEnter(const PointerEvent&) {}
    virtual void HandlePointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// One finger at a time drags an object. Every begin is followed by its end, also when the handler has
/// been switched off meanwhile, unless it is destroyed first.
class DragHandler {
public:
    /// While false, drags go past this handler.
    virtual bool WantsDrags() const { return true; }
    /// True begins the drag when the finger comes down instead of when it has moved a little. Objects
    /// below this one then get no press.
    virtual bool DragsAtOnce() const { return false; }
    virtual void HandleDragBegin(const PointerEvent&) {}
    /// Right after the begin, and then for every move.
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};
