/*
 * Turns a finger's drag into one number, the scroll offset, and the offset into the content's
 * place. During a drag the handlers set the offset from the finger; at its end the trail of recent
 * samples gives a velocity, which OnUpdate carries on while it pulls any overshoot back. Dragging
 * and gliding change only the number, and Apply places the content by it, while SetOffset does
 * both at once.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"

namespace {

/// How much of a finger's travel the content follows past an end.
constexpr float kStretch = 0.35f;
/// A fling's speed is the finger's mean speed over this many seconds before it lifts.
constexpr double kFlingWindow = 0.1;

// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.5f;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 12;

// Units per second.
constexpr float kRestSpeed = 20;
constexpr float kTopSpeed = 12000;
/// A finger that lands on content faster than this catches it instead of pressing what is there.
constexpr float kCatchSpeed = 200;

constexpr float kRestOvershoot = 0.5f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Base<Component>();
    fields.Required("Content", &ScrollView::_content);
    fields.Optional("Horizontal", &ScrollView::_isHorizontal);
    fields.Handler("ResetScroll", &ScrollView::ResetScroll);
}

// Content of 1000 in a window of 400 gives 600. Shorter content gives 0, which keeps the bounds of
// the clamp in Overshoot in order.
float ScrollView::MaxOffset() const {
    return std::max(0.f, (_content->Size() - GetObject().GetRect().Size())[Axis()]);
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

bool ScrollView::IsMoving() const {
    return !_isDragged && (_velocity != 0 || Overshoot(_offset) != 0);
}

void ScrollView::SetOffset(float offset) {
    // In this order min and max turn NaN into 0, where clamp would pass it on.
    const float within = std::max(0.f, std::min(offset, MaxOffset()));
    // Shifting the grip as well lets a drag in progress go on from the new place instead of
    // jumping back.
    _grip += within - _offset;
    _offset = within;
    _velocity = 0;
    PlaceAlongAxis(*_content, -_offset);
}

void ScrollView::OnDisable() {
    _isDragged = false;
    if (_content) SetOffset(_offset);
}

void ScrollView::OnUpdate(float) {
    if (!IsMoving()) return;
    const float dt = std::min(Time::RealDelta(), Time::kMaxDelta);
    _offset += _velocity * dt;
    const float overshoot = Overshoot(_offset);
    _velocity *= std::exp(-(overshoot == 0 ? kGlideFriction : kOvershootFriction) * dt);
    _offset -= overshoot * (1 - std::exp(-kSpringRate * dt));
    // Exponential decay doesn't reach zero by itself, so SetOffset ends the motion by clearing the
    // speed and the last overshoot.
    if (std::abs(_velocity) < kRestSpeed && std::abs(overshoot) < kRestOvershoot) SetOffset(_offset);
}

bool ScrollView::Apply() {
    return PlaceAlongAxis(*_content, -_offset);
}

bool ScrollView::PlaceAlongAxis(RectTransform& rect, float distance) const {
    const auto with = [this](Vec2 vector, float value) {
        vector[Axis()] = value;
        return vector;
    };
    const float start = _isHorizontal ? 0 : 1;
    const float length = rect.Size()[Axis()];
    // Vertically the start is the top edge. With a length of 100, a pivot at 0.5 and a distance of
    // -30, this is -50 and the anchored position -50 + 30 = -20, which is 30 above the unscrolled
    // place.
    const float toPivot = (rect.Pivot()[Axis()] - start) * length;
    const Vec2 before = rect.LocalPosition();

    rect.SetAnchorMin(with(rect.AnchorMin(), start));
    rect.SetAnchorMax(with(rect.AnchorMax(), start));
    rect.SetSizeDelta(with(rect.SizeDelta(), length));
    rect.SetAnchoredPosition(with(rect.AnchoredPosition(), toPivot + (_isHorizontal ? distance : -distance)));
    return Vec2(rect.LocalPosition()) != before;
}

float ScrollView::AlongAxis(Vec2 screenPoint) const {
    // Measured in the window's space, since the content's own moves with the offset. The result
    // grows as the finger goes up, or left, which is the way the offset grows.
    const Vec2 point = ScreenToLocal(GetTransform(), screenPoint);
    return _isHorizontal ? -point.x : point.y;
}

void ScrollView::Track(float position) {
    _trail.push_back({Time::RealNow(), position});
    // One sample from before the window stays, so that slow frames still give a speed.
    while (_trail.size() > 1 && _trail[1].time <= Time::RealNow() - kFlingWindow) _trail.pop_front();
}

bool ScrollView::DragsAtOnce() const {
    return std::abs(_velocity) > kCatchSpeed;
}

void ScrollView::HandleDragBegin(const PointerEvent& event) {
    const float overshoot = Overshoot(_offset);
    // Undoes the stretch of HandleDrag, so content caught past an end doesn't jump. With the end
    // at 600 and an offset of 635, this counts as 600 + 35 / 0.35 = 700, from which HandleDrag
    // gets 700 - 100 * 0.65 = 635 again.
    _grip = _offset - overshoot + overshoot / kStretch - AlongAxis(event.position);
    _velocity = 0;
    _isDragged = true;
    _trail.clear();
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    const float position = AlongAxis(event.position);
    Track(position);
    _offset = _grip + position - Overshoot(_grip + position) * (1 - kStretch);
}

void ScrollView::HandleDragEnd(const PointerEvent& event) {
    if (!std::exchange(_isDragged, false) || event.isCancelled || _trail.empty()) return;
    Track(AlongAxis(event.position));
    const auto seconds = static_cast<float>(_trail.back().time - _trail.front().time);
    if (seconds <= 0) return;
    _velocity =
        std::clamp((_trail.back().position - _trail.front().position) / seconds, -kTopSpeed, kTopSpeed);
}
