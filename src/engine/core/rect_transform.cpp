/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle
 * around the pivot. `FitToParent` does this from the parent's rectangle, read through `AnchorBox`,
 * and refits the children when its own rectangle changes. The two 3D position setters skip it,
 * since a move alone leaves the rectangle as it is.
 */
#include "engine/core/rect_transform.h"

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    _anchoredPosition = position;
    Transform::SetLocalPosition({AnchorPoint() + _anchoredPosition, position.z});
}

void RectTransform::SetSize(Vec2 size) {
    // In a parent 200 wide with anchors at 0 and 1, asking for 150 stores a delta of -50.
    SetSizeDelta(size - AnchorBox().Size());
}

Rect RectTransform::WorldRect() const {
    const Affine& toWorld = LocalToWorld();
    const Vec2 center = toWorld.Point({_rect.Center(), 0});
    // Each axis adds the absolute reach of its side, halved: a 4 by 2 rectangle turned by 90
    // degrees gets the extent (1, 2).
    const Vec2 extent =
        (glm::abs(Vec2(toWorld.xAxis) * _rect.width) + glm::abs(Vec2(toWorld.yAxis) * _rect.height)) / 2.f;
    return Rect::Between(center - extent, center + extent);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    _anchoredPosition = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::CopyPlacement(const Transform& original) {
    Transform::CopyPlacement(original);
    // Needs an original with a rectangle; `SceneObject::CopyTree` picks the same kind of transform
    // for the copy.
    const auto& rect = static_cast<const RectTransform&>(original);
    _anchorMin = rect._anchorMin;
    _anchorMax = rect._anchorMax;
    _pivot = rect._pivot;
    _sizeDelta = rect._sizeDelta;
    _anchoredPosition = rect._anchoredPosition;
    FitToParent();
}

void RectTransform::FitToParent() {
    const Rect box = AnchorBox();
    Transform::SetLocalPosition({box.Min() + box.Size() * _pivot + _anchoredPosition, LocalPosition().z});

    const Vec2 size = box.Size() + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    if (rect == _rect) return;
    _rect = rect;
    FitChildren();
}

void RectTransform::Set(Vec2& property, Vec2 value) {
    if (property == value) return;
    property = value;
    FitToParent();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    FitToParent();
}

Rect RectTransform::AnchorBox() const {
    const Ref<Transform> parent = Parent();
    const RectTransform* parentRect = parent ? parent->AsRect() : nullptr;
    if (!parentRect) return {};
    const Rect& frame = parentRect->_rect;
    return Rect::Between(frame.Min() + frame.Size() * _anchorMin, frame.Min() + frame.Size() * _anchorMax);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.Min() + box.Size() * _pivot;
}
