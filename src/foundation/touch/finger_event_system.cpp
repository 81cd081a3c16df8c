#include "foundation/touch/finger_event_system.h"

#include <algorithm>

#include "engine/canvas/hit_test.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"

namespace {

constexpr float kPanThresholdInches = 0.05f;
constexpr float kTouchRingRadius = 0.4f;

}  // namespace

void FingerEventSystem::Describe(Fields<FingerEventSystem>& fields) {
    fields.Optional("_uiLayer", &FingerEventSystem::_uiLayer);
    fields.Optional("_minimumLongPressSeconds", &FingerEventSystem::_minimumLongPressSeconds);
    fields.Optional("tap", &FingerEventSystem::tap);
    fields.Optional("doubleTap", &FingerEventSystem::doubleTap);
    fields.Optional("pan", &FingerEventSystem::pan);
    fields.Optional("scale", &FingerEventSystem::scale);
    fields.Optional("longPress", &FingerEventSystem::longPress);
    fields.Optional("swipe", &FingerEventSystem::swipe);
    fields.Optional("rotate", &FingerEventSystem::rotate);
    fields.Optional("showTouch", &FingerEventSystem::showTouch);
}

bool FingerEventSystem::IsPointerOverUIObject() const {
    return std::ranges::any_of(RaycastInterface(PointerQueue::Get().PrimaryPosition()),
                               [this](Ref<SceneObject> hit) { return hit->Layer() == _uiLayer; });
}

template <class Recognizer, class... Settings>
void FingerEventSystem::Listen(std::unique_ptr<Recognizer>& recognizer,
                               void (FingerEventSystem::*callback)(const Gesture&), Settings... settings) {
    recognizer = std::make_unique<Recognizer>(settings...);
    recognizer->OnReport.Add(this, callback);
}

void FingerEventSystem::OnStart() {
    using Self = FingerEventSystem;
    using Kind = TwoFingerRecognizer::Kind;
    if (tap) Listen(_tapGesture, &Self::TapGestureCallback);
    if (doubleTap) Listen(_doubleTapGesture, &Self::DoubleTapGestureCallback, size_t{2});
    if (pan) Listen(_panGesture, &Self::PanGestureCallback, kPanThresholdInches);
    if (scale) Listen(_scaleGesture, &Self::ScaleGestureCallback, Kind::Pinch);
    if (longPress) Listen(_longPressGesture, &Self::LongPressGestureCallback, _minimumLongPressSeconds);
    if (swipe) Listen(_swipeGesture, &Self::SwipeGestureCallback);
    if (rotate) Listen(_rotateGesture, &Self::RotateGestureCallback, Kind::Rotation);
}

void FingerEventSystem::OnLateUpdate(float) {
    const Ref<Camera> camera = showTouch ? Camera::Main() : nullptr;
    if (!camera) return;
    for (const PointerInput& finger : PointerQueue::Get().Fingers()) {
        DebugLines::Circle(camera->ScreenToWorldPoint(finger.position), kTouchRingRadius, kWhite);
    }
}
