// Turns the fingers of the input queue into calls on the handlers of pointer_handlers.h.
#pragma once

#include <map>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_queue.h"

class PointerRouter : public System {
public:
    static constexpr Phase kPhase = Phase::Input;
    /// How many screen pixels a finger may wander before its press becomes a drag.
    static constexpr float kDragThreshold = 20;

    static PointerRouter& Get() { return Runtime::Use<PointerRouter>(); }

    PointerRouter();

    /// Whether a live component of the object wants presses or drags.
    static bool HasHandler(const SceneObject& object);

    /// For every finger, wherever it lands, ahead of the handlers.
    Event<PointerEvent> OnFingerDown;

private:
    /// Of one kind. Those of a press or a drag are all on one object.
    using Handlers = std::vector<Ref<Component>>;

    struct Finger {
        PointerEvent event;
        Handlers hovered;
        Handlers pressed;
        /// Found when the finger comes down; they hear nothing before `isDragging`.
        Handlers dragged;
        bool isDragging = false;
    };

    /// Ends the drags of what has been switched off, also under a finger that keeps still.
    void Run() override;

    void Route(const PointerInput& input);
    void Press(Finger& finger);
    void Move(Finger& finger);
    void Lift(Finger& finger);
    void Hover(Finger& finger, Ref<SceneObject> over);
    void BeginDrag(Finger& finger);
    void CancelDragIfOff(Finger& finger);
    bool IsDragged(const SceneObject& object) const;

    std::map<int, Finger> _fingers;
};
