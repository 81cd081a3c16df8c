// Anchoring a rectangle at one of nine corners, and moving positions between rectangles.
#pragma once

#include "engine/canvas/alignment.h"
#include "engine/core/rect_transform.h"

class Camera;

namespace RectTransformUtils {

/// A value that is none of the nine changes nothing.
void SetAnchorCorner(RectTransform& rect, Alignment corner);
/// The middle also for a rectangle that is stretched or anchored elsewhere.
Alignment GetAnchorCorner(const RectTransform& rect);
/// The middle for a value that is none of the nine.
Vec2 GetAnchorMinMaxByCorner(Alignment corner);

/// The point in the plane of `to` that `toCam` shows where `fromCam` shows `from`, or the origin
/// when that plane is seen edge on. A null camera is an overlay, whose world is the screen.
Vec3 ConvertPositionBetweenTwoRectTransform(const RectTransform& from, Ref<Camera> fromCam,
                                            const RectTransform& to, Ref<Camera> toCam);

/// The nearest position to `newPos`, from the canvas's centre, that keeps all of `rect` inside it.
Vec3 KeepFullyOnScreen(const RectTransform& rect, const RectTransform& canvas, Vec3 newPos);

}  // namespace RectTransformUtils
