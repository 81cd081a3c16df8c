// The transform of an interface object: a rectangle held by two anchors in its parent's rectangle.
//
// The anchors span a box in the parent; the rectangle is that box grown by `SizeDelta`. Its pivot,
// which is the transform's origin, lies `AnchoredPosition` away from the same point of the box.
// Under a parent without a rectangle the box is the parent's origin.
#pragma once

#include "engine/core/scene_object.h"

class RectTransform : public Transform {
public:
    /// From (0, 0) at the parent's lower left to (1, 1) at its upper right.
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { Set(_anchorMin, anchor); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { Set(_anchorMax, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Set(_pivot, pivot); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Set(_sizeDelta, size); }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Set(_anchoredPosition, position); }
    Vec3 AnchoredPosition3D() const { return {_anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 position);

    /// From the lower anchor to the lower left corner. Setting it leaves the opposite corner in place.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    /// From the upper anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    /// In this transform's own space, so relative to the pivot.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Resizes about the pivot, whatever the anchors.
    void SetSize(Vec2 size);
    /// The smallest upright rectangle of the world that holds this one.
    Rect WorldRect() const;

    void SetLocalPosition(Vec3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    void CopyPlacement(const Transform& original) override;
    void FitToParent() override;

    void Set(Vec2& property, Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);
    Rect AnchorBox() const;
    Vec2 AnchorPoint() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    Vec2 _anchoredPosition{0};
    Rect _rect;
};
