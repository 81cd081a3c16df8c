/*
 * Turns an object's transform and shape fields into a figure in the world, and enters colliders
 * and areas in `Triggers` while they are enabled. The figure is worked out on each call, so a
 * moved object needs no notice here.
 */
#include "engine/trigger/trigger_area.h"

#include <algorithm>
#include <cmath>

#include "engine/trigger/triggers.h"

void TriggerShape::Describe(Fields<TriggerShape>& fields) {
    fields.Base<Component>();
    fields.Optional("Shape", &TriggerShape::_shape);
    fields.Optional("Radius", &TriggerShape::_radius);
    fields.Optional("Size", &TriggerShape::_size);
    fields.Optional("Offset", &TriggerShape::_offset);
}

Figure TriggerShape::WorldFigure() const {
    const Affine& world = GetTransform().LocalToWorld();
    // The axes carry rotation, scale and shear, so the offset and the box's half sides follow all
    // three.
    const Vec2 right(world.xAxis);
    const Vec2 up(world.yAxis);
    const Vec2 center = Vec2(world.origin) + right * _offset.x + up * _offset.y;
    if (_shape == Shape::Box) return Figure::Box(center, right * (_size.x / 2), up * (_size.y / 2));
    // A circle stays round under uneven scale: scales of 2 and 3 turn radius 0.5 into 1.5.
    const float scale = std::sqrt(std::max(glm::dot(right, right), glm::dot(up, up)));
    return Figure::Circle(center, std::abs(_radius) * scale);
}

void Collider::OnEnable() {
    Triggers::Get().Add(*this);
}

void Collider::OnDisable() {
    Triggers::Get().Remove(*this);
}

void TriggerArea::Describe(Fields<TriggerArea>& fields) {
    fields.Base<TriggerShape>();
    fields.Optional("Layers", &TriggerArea::_layers);
    fields.Optional("OnEnter", &TriggerArea::OnEnter);
    fields.Optional("OnExit", &TriggerArea::OnExit);
}

void TriggerArea::OnEnable() {
    Triggers::Get().Add(*this);
}

void TriggerArea::OnDisable() {
    Triggers::Get().Remove(*this);
}
