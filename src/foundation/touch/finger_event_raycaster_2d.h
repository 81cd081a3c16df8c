// Hands the hub's taps, long presses and pans to the object of the world that lies under the finger.
#pragma once

#include <functional>

#include "engine/data/layers.h"
#include "foundation/touch/finger_event_system.h"

class Camera;

/// Makes the object touchable; it stands beside the object's collider. Nothing routes scales, swipes
/// or rotations to it.
class FingerEventObjectTrigger : public Component {
public:
    static void Describe(Fields<FingerEventObjectTrigger>& fields);

    FingerEventCallback onTap;
    FingerEventCallback onDoubleTap;
    FingerEventCallback onPan;
    FingerEventCallback onScale;
    FingerEventCallback onLongPress;
    FingerEventCallback onSwipe;
    FingerEventCallback onRotate;
};

using OnTapNullEvent = Event<Vec2>;
/// True when an object on `layer1` should win over one on `layer2`.
using CompareLayerFunc = std::function<bool(int layer1, int layer2)>;

class FingerEventRaycaster2D : public Component {
public:
    static void Describe(Fields<FingerEventRaycaster2D>& fields);

    virtual Ref<FingerEventObjectTrigger> Raycast(float screenX, float screenY);
    /// The running pan goes to `obj` from now on.
    void SetDragSelected(Ref<FingerEventObjectTrigger> obj) { _dragSelection = obj; }

    void TapGestureCallback(const Gesture& gesture);
    void DoubleTapGestureCallback(const Gesture& gesture);
    /// The object hears the beginning, and the end if the finger is still over it.
    void LongPressGestureCallback(const Gesture& gesture);
    /// The object on which a pan begins hears all of it, wherever the finger goes.
    void PanGestureCallback(const Gesture& gesture);

    LayerMask IgnoreLayerMask{0};
    /// With the screen point of a tap that meets neither an object nor the interface.
    OnTapNullEvent TapNullEvent;
    /// Without it the first of several objects wins.
    CompareLayerFunc IsHigherLayerFunc;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<FingerEventObjectTrigger> ObjectUnder(const Gesture& gesture) {
        return Raycast(gesture.focus.x, gesture.focus.y);
    }

    Ref<Camera> _cam;
    Ref<FingerEventSystem> _hub;
    Ref<FingerEventObjectTrigger> _dragSelection;
    Ref<FingerEventObjectTrigger> _longPressSelection;
};
