/*
 * Turns lines and trails into points with a width and a colour, which DrawStroke paints. Bounds
 * and Draw each ask Points for a fresh list; it calls the subclass's Trace, which passes every
 * position through PointAt. LineRenderer takes its stored positions, while TrailRenderer lays down
 * marks in OnLateUpdate, newest first, and traces from the object back to the oldest.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/stroke.h"

void StrokeRenderer::Describe(Fields<StrokeRenderer>& fields) {
    fields.Base<Sortable>();
    fields.Optional("StartWidth", &StrokeRenderer::_startWidth);
    fields.Optional("EndWidth", &StrokeRenderer::_endWidth);
    fields.Optional("WidthMultiplier", &StrokeRenderer::_widthMultiplier);
    fields.Optional("StartColor", &StrokeRenderer::_startColor);
    fields.Optional("EndColor", &StrokeRenderer::_endColor);
    fields.Optional("Blend", &StrokeRenderer::_blend);
}

StrokePoint StrokeRenderer::PointAt(Vec2 worldPosition, float along) const {
    // With widths 2 to 0 and a multiplier of 0.5, a point at 0.25 is 1.5 * 0.5 = 0.75 wide.
    return {worldPosition, Lerp(_startWidth, _endWidth, along) * _widthMultiplier,
            Lerp(_startColor, _endColor, along)};
}

// The next call on any stroke overwrites the result, so use it up before that.
const std::vector<StrokePoint>& StrokeRenderer::Points() const {
    static std::vector<StrokePoint> points;  // shared, to spare each line an allocation every frame
    points.clear();
    Trace(points);
    return points;
}

Rect StrokeRenderer::Bounds() const {
    const std::vector<StrokePoint>& points = Points();
    // Without points the bounds are an empty rect at the object.
    Vec2 min = points.empty() ? Vec2(GetTransform().Position()) : points.front().position;
    Vec2 max = min;
    for (const StrokePoint& point : points) {
        min = glm::min(min, point.position - point.width / 2);
        max = glm::max(max, point.position + point.width / 2);
    }
    return Rect::Between(min, max);
}

void StrokeRenderer::Draw(DrawList& list) {
    DrawStroke(list, Points(), IsClosed(), _blend);
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<StrokeRenderer>();
    fields.Optional("Positions", &LineRenderer::_positions);
    fields.Optional("Loop", &LineRenderer::_loop);
    fields.Optional("UseWorldSpace", &LineRenderer::_useWorldSpace);
}

void LineRenderer::Trace(std::vector<StrokePoint>& points) const {
    const Placement toWorld = _useWorldSpace ? Placement{} : LocalToWorld();
    // At least 1, so that a lone position does not divide 0 by 0. Positions count by index, not
    // length: three get 0, 0.5 and 1 however they are spaced. This relies on `points` arriving
    // empty.
    const auto steps = static_cast<float>(glm::max(PositionCount() - 1, 1));
    for (const Vec3& position : _positions) {
        points.push_back(PointAt(toWorld.Point(position), static_cast<float>(points.size()) / steps));
    }
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<StrokeRenderer>();
    fields.Optional("Time", &TrailRenderer::_time);
    fields.Optional("MinVertexDistance", &TrailRenderer::_minVertexDistance);
}

void TrailRenderer::OnLateUpdate(float dt) {
    for (Mark& mark : _marks) mark.age += dt;
    // One mark that is too old stays, for the end to slide along its last stretch.
    while (!_marks.empty() && _marks[_marks.size() > 1 ? _marks.size() - 2 : 0].age >= _time)
        _marks.pop_back();

    const Vec2 position = GetTransform().Position();
    // Distance is measured from the last mark, not the last frame, so slow movement adds up until
    // it leaves one.
    if (_marks.empty() || glm::distance(position, _marks.front().position) > _minVertexDistance) {
        _marks.push_front({position, 0});
    }
}

void TrailRenderer::Trace(std::vector<StrokePoint>& points) const {
    if (_time <= 0) return;
    Mark newer{GetTransform().Position(), 0};
    points.push_back(PointAt(newer.position, 0));
    for (const Mark& mark : _marks) {
        // Cuts the last stretch where its age reaches `_time`: with a time of 1 and marks aged 0.8
        // and 1.2, reach is 0.2 / 0.4, halfway.
        const float reach = mark.age > _time ? (_time - newer.age) / (mark.age - newer.age) : 1;
        const Vec2 position = Lerp(newer.position, mark.position, reach);
        // A mark just laid down lies at the object itself, and would repeat the first point.
        if (position != points.back().position)
            points.push_back(PointAt(position, Clamp01(mark.age / _time)));
        newer = mark;
    }
}
