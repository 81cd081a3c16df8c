// Sizes, corner placements and anchor presets of rectangles.
#pragma once

#include "engine/core/rect_transform.h"

namespace RectTransformExtensions {

Vec2 GetSize(const RectTransform& trans);
float GetWidth(const RectTransform& trans);
float GetHeight(const RectTransform& trans);

/// Null for a miss and for anything but an interface object.
Ref<RectTransform> AsRectTransform(Ref<Transform> transform);
Ref<RectTransform> AsRectTransform(Ref<SceneObject> go);

// These keep the pivot in place.
void SetSize(RectTransform& trans, Vec2 newSize);
void SetWidth(RectTransform& trans, float newSize);
void SetHeight(RectTransform& trans, float newSize);

// These put a point of the rectangle at a local position; z stays.
void SetPositionOfPivot(RectTransform& trans, Vec2 newPos);
void SetLeftBottomPosition(RectTransform& trans, Vec2 newPos);
void SetLeftTopPosition(RectTransform& trans, Vec2 newPos);
void SetRightBottomPosition(RectTransform& trans, Vec2 newPos);
void SetRightTopPosition(RectTransform& trans, Vec2 newPos);

void SetPivotAndAnchors(RectTransform& trans, Vec2 v);
/// Scales to nothing.
void SetDefaultScale(RectTransform& trans);
void ResetLocalScaleToOne(RectTransform& target);
void AnchorMinToZero(RectTransform& target);
void AnchorMaxToOne(RectTransform& target);
void AnchorMinToCenter(RectTransform& target);
void AnchorMaxToCenter(RectTransform& target);
void CenterPivot(RectTransform& target);
void SizeDeltaToZero(RectTransform& target);
void ResetAnchoredPosition3D(RectTransform& target);
void ResetLocalPosition(RectTransform& target);

/// Stretches the rectangle over its parent.
void FullScreen(RectTransform& target, bool resetScaleToOne);
/// Anchors it in the middle, with no size.
void Center(RectTransform& target, bool resetScaleToOne);
/// Everything but the rotation.
void Copy(RectTransform& target, const RectTransform& from);

}  // namespace RectTransformExtensions
