#include "foundation/touch/finger_event_raycaster_2d.h"

#include "engine/render/camera.h"
#include "engine/trigger/triggers.h"

void FingerEventObjectTrigger::Describe(Fields<FingerEventObjectTrigger>& fields) {
    fields.Optional("onTap", &FingerEventObjectTrigger::onTap);
    fields.Optional("onDoubleTap", &FingerEventObjectTrigger::onDoubleTap);
    fields.Optional("onPan", &FingerEventObjectTrigger::onPan);
    fields.Optional("onScale", &FingerEventObjectTrigger::onScale);
    fields.Optional("onLongPress", &FingerEventObjectTrigger::onLongPress);
    fields.Optional("onSwipe", &FingerEventObjectTrigger::onSwipe);
    fields.Optional("onRotate", &FingerEventObjectTrigger::onRotate);
}

void FingerEventRaycaster2D::Describe(Fields<FingerEventRaycaster2D>& fields) {
    fields.Required("_cam", &FingerEventRaycaster2D::_cam);
    fields.Optional("_hub", &FingerEventRaycaster2D::_hub);
    fields.Optional("IgnoreLayerMask", &FingerEventRaycaster2D::IgnoreLayerMask);
    fields.Optional("TapNullEvent", &FingerEventRaycaster2D::TapNullEvent);
}

Ref<FingerEventObjectTrigger> FingerEventRaycaster2D::Raycast(float screenX, float screenY) {
    const Vec2 point = _cam->ScreenToWorldPoint(Vec2(screenX, screenY));
    Ref<FingerEventObjectTrigger> choice;
    for (const Ref<Collider> hit : Triggers::Get().CollidersAt(point, {~IgnoreLayerMask.bits})) {
        const auto candidate = hit->GetComponent<FingerEventObjectTrigger>();
        if (!candidate) continue;
        if (!choice ||
            (IsHigherLayerFunc && IsHigherLayerFunc(hit->GetObject().Layer(), choice->GetObject().Layer()))) {
            choice = candidate;
        }
    }
    return choice;
}

void FingerEventRaycaster2D::TapGestureCallback(const Gesture& gesture) {
    if (gesture.state != Gesture::State::Ended) return;
    if (const auto object = ObjectUnder(gesture)) return object->onTap.Invoke(gesture);
    if (!FingerEventSystem::Instance()->IsPointerOverUIObject()) TapNullEvent.Invoke(gesture.focus);
}

void FingerEventRaycaster2D::DoubleTapGestureCallback(const Gesture& gesture) {
    if (gesture.state != Gesture::State::Ended) return;
    if (const auto object = ObjectUnder(gesture)) object->onDoubleTap.Invoke(gesture);
}

void FingerEventRaycaster2D::LongPressGestureCallback(const Gesture& gesture) {
    const auto object = gesture.state == Gesture::State::Executing ? nullptr : ObjectUnder(gesture);
    if (!object) return;
    if (gesture.state == Gesture::State::Began) _longPressSelection = object;
    if (object == _longPressSelection) object->onLongPress.Invoke(gesture);
}

void FingerEventRaycaster2D::PanGestureCallback(const Gesture& gesture) {
    if (gesture.state == Gesture::State::Began) _dragSelection = ObjectUnder(gesture);
    if (_dragSelection) _dragSelection->onPan.Invoke(gesture);
    if (gesture.state == Gesture::State::Ended) _dragSelection = nullptr;
}

void FingerEventRaycaster2D::OnEnable() {
    if (!_hub) _hub = FingerEventSystem::Instance();
    if (!_hub) return;
    if (_hub->tap) _hub->OnTap.Add(this, &FingerEventRaycaster2D::TapGestureCallback);
    if (_hub->doubleTap) _hub->OnDoubleTap.Add(this, &FingerEventRaycaster2D::DoubleTapGestureCallback);
    if (_hub->pan) _hub->OnPan.Add(this, &FingerEventRaycaster2D::PanGestureCallback);
    if (_hub->longPress) _hub->OnLongPress.Add(this, &FingerEventRaycaster2D::LongPressGestureCallback);
}

void FingerEventRaycaster2D::OnDisable() {
    if (!_hub) return;
    for (auto* event : {&_hub->OnTap, &_hub->OnDoubleTap, &_hub->OnPan, &_hub->OnLongPress})
        event->RemoveAll(this);
}
