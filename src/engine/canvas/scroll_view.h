// A window onto larger content that is dragged, glides on and springs back from its ends.
#pragma once

#include <deque>

#include "engine/canvas/layout.h"
#include "engine/input/pointer_handlers.h"

/// Its rectangle is the window, and clips. It keeps the content at its top, or left if it is horizontal,
/// and moves it in real time.
class ScrollView : public LayoutRule, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    RectTransform& Content() const { return *_content; }

    /// How far the content is scrolled from its start, in its own units.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops gliding.
    void SetOffset(float offset);
    void ResetScroll() { SetOffset(0); }
    /// Gliding or springing back.
    bool IsMoving() const;

    void OnUpdate(float dt) override;
    bool Apply() override;

protected:
    void OnDisable() override;
    /// 0 for x, 1 for y.
    int Axis() const { return _isHorizontal ? 0 : 1; }
    /// Puts the start of `rect` at `distance` from the start of its parent. True when that has moved it.
    bool PlaceAlongAxis(RectTransform& rect, float distance) const;

private:
    struct Sample {
        double time;
        float position;
    };

    bool DragsAtOnce() const override;
    void HandleDragBegin(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleDragEnd(const PointerEvent& event) override;

    float AlongAxis(Vec2 screenPoint) const;
    float Overshoot(float offset) const;
    void Track(float position);

    Ref<RectTransform> _content;
    bool _isHorizontal = false;

    float _offset = 0;
    float _velocity = 0;
    bool _isDragged = false;
    float _grip = 0;            // the offset that a finger at 0 along the axis would give
    std::deque<Sample> _trail;  // the finger's last moments
};
