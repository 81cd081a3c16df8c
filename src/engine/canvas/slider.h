// A number in a range, shown by a fill. With a handle the player can set it; without one it is a gauge
// that leaves touches to what lies above it in the tree.
#pragma once

#include "engine/canvas/control.h"

class Slider : public Control, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    Slider() { SetFeedback(ControlFeedback::None); }

    float Value() const { return _value; }
    /// Kept inside the range; NaN is its lower end.
    void SetValue(float value, Notify notify = Notify::Yes);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    Event<float> OnChange;

private:
    void OnCreate() override { SetValue(_value, Notify::No); }
    bool WantsPresses() const override { return WantsDrags(); }
    bool WantsDrags() const override { return static_cast<bool>(_handle); }
    bool DragsAtOnce() const override { return true; }
    void HandleDrag(const PointerEvent& event) override;
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<RectTransform> _fill;  // a filled image gets the amount; anything else spans that much of its parent
    Ref<RectTransform> _handle;  // runs from the left of its parent to the right
};
