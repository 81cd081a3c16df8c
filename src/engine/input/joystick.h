// An on-screen stick. Its rectangle is the area in which a finger takes hold of it.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/input/pointer_handlers.h"

class Joystick : public Component, public DragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// At most 1 long, and zero while nobody holds the stick.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool IsHeld() const { return _isHeld; }

private:
    void OnDisable() override { Release(); }
    bool DragsAtOnce() const override { return true; }
    void HandleDragBegin(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleDragEnd(const PointerEvent&) override { Release(); }

    void Lean(Vec2 direction);
    void Release();

    Ref<RectTransform> _base;
    Ref<RectTransform> _knob;  // a child of the base
    float _radius = 110;       // how far the knob travels
    bool _floats = true;       // the base jumps under the finger, and back when it lifts

    Vec2 _direction{};
    Vec2 _restPosition{};
    bool _isHeld = false;
};
