// A scene's one gesture hub: it makes the recognisers that the scene asks for and raises one event
// for each kind.
#pragma once

#include <memory>

#include "engine/input/gestures.h"
#include "foundation/singleton/singleton.h"

using FingerEventCallback = Event<Gesture>;

class FingerEventSystem : public ManualSingletonMono<FingerEventSystem> {
public:
    static void Describe(Fields<FingerEventSystem>& fields);

    /// Whether the first finger is over an interface object of the interface layer.
    bool IsPointerOverUIObject() const;

    void TapGestureCallback(const Gesture& gesture) { OnTap.Invoke(gesture); }
    void DoubleTapGestureCallback(const Gesture& gesture) { OnDoubleTap.Invoke(gesture); }
    void PanGestureCallback(const Gesture& gesture) { OnPan.Invoke(gesture); }
    void ScaleGestureCallback(const Gesture& gesture) { OnScale.Invoke(gesture); }
    void LongPressGestureCallback(const Gesture& gesture) { OnLongPress.Invoke(gesture); }
    void SwipeGestureCallback(const Gesture& gesture) { OnSwipe.Invoke(gesture); }
    void RotateGestureCallback(const Gesture& gesture) { OnRotate.Invoke(gesture); }

    FingerEventCallback OnTap;
    /// A tap with two fingers at once.
    FingerEventCallback OnDoubleTap;
    FingerEventCallback OnPan;
    FingerEventCallback OnScale;
    FingerEventCallback OnLongPress;
    FingerEventCallback OnSwipe;
    FingerEventCallback OnRotate;

    // Which recognisers are made when the scene starts.
    bool tap = true;
    bool doubleTap = false;
    bool pan = true;
    bool scale = true;
    bool longPress = false;
    bool swipe = false;
    bool rotate = false;
    /// Rings each finger with debug lines.
    bool showTouch = false;

private:
    void OnStart() override;
    void OnLateUpdate(float dt) override;

    template <class Recognizer, class... Settings>
    void Listen(std::unique_ptr<Recognizer>& recognizer, void (FingerEventSystem::*callback)(const Gesture&),
                Settings... settings);

    int _uiLayer = 5;
    float _minimumLongPressSeconds = 0.3f;
    // Made when the scene starts, for the kinds that are asked for.
    std::unique_ptr<TapRecognizer> _tapGesture;
    std::unique_ptr<TapRecognizer> _doubleTapGesture;
    std::unique_ptr<PanRecognizer> _panGesture;
    std::unique_ptr<TwoFingerRecognizer> _scaleGesture;
    std::unique_ptr<LongPressRecognizer> _longPressGesture;
    std::unique_ptr<SwipeRecognizer> _swipeGesture;
    std::unique_ptr<TwoFingerRecognizer> _rotateGesture;
};
