/*
 * Reads and writes the size, pivot position and anchors of a rectangle that the caller passes in,
 * and keeps no state between calls. The four corner setters share one conversion from a corner's
 * position to the pivot's, which ends in `SetPositionOfPivot` and so leaves z alone. The anchor
 * presets are single steps that `Center` and `FullScreen` combine, and there the order of the
 * steps matters.
 */
#include "ui/utils/rect_transform_extensions.h"

namespace RectTransformExtensions {
namespace {

constexpr Vec2 kMiddle{0.5f};

// Corners are fractions of the size, with (0, 0) at the left bottom and (1, 1) at the right top.
// With a pivot of (0.5, 0.5), a size of (100, 40) and the left top corner wanted at (10, 20), the
// pivot goes to (10 + 0.5 * 100, 20 - 0.5 * 40) = (60, 0).
void PlaceCorner(RectTransform& trans, Vec2 corner, Vec2 position) {
    SetPositionOfPivot(trans, position + (trans.Pivot() - corner) * trans.Size());
}

}  // namespace

Vec2 GetSize(const RectTransform& trans) {
    return trans.Size();
}

float GetWidth(const RectTransform& trans) {
    return trans.Size().x;
}

float GetHeight(const RectTransform& trans) {
    return trans.Size().y;
}

Ref<RectTransform> AsRectTransform(Ref<Transform> transform) {
    return transform.As<RectTransform>();
}

Ref<RectTransform> AsRectTransform(Ref<SceneObject> go) {
    return go ? go->GetTransform().AsRect() : nullptr;
}

void SetSize(RectTransform& trans, Vec2 newSize) {
    trans.SetSize(newSize);
}

void SetWidth(RectTransform& trans, float newSize) {
    // The height is read back and passed on, as the size can only be set as a pair.
    trans.SetSize({newSize, GetHeight(trans)});
}

void SetHeight(RectTransform& trans, float newSize) {
    trans.SetSize({GetWidth(trans), newSize});
}

void SetPositionOfPivot(RectTransform& trans, Vec2 newPos) {
    trans.SetLocalPosition({newPos, trans.LocalPosition().z});
}

void SetLeftBottomPosition(RectTransform& trans, Vec2 newPos) {
    PlaceCorner(trans, {0, 0}, newPos);
}

void SetLeftTopPosition(RectTransform& trans, Vec2 newPos) {
    PlaceCorner(trans, {0, 1}, newPos);
}

void SetRightBottomPosition(RectTransform& trans, Vec2 newPos) {
    PlaceCorner(trans, {1, 0}, newPos);
}

void SetRightTopPosition(RectTransform& trans, Vec2 newPos) {
    PlaceCorner(trans, {1, 1}, newPos);
}

void SetPivotAndAnchors(RectTransform& trans, Vec2 v) {
    trans.SetPivot(v);
    trans.SetAnchorMin(v);
    trans.SetAnchorMax(v);
}

void SetDefaultScale(RectTransform& trans) {
    trans.SetLocalScale(Vec3(0));
}

void ResetLocalScaleToOne(RectTransform& target) {
    target.SetLocalScale(Vec3(1));
}

void AnchorMinToZero(RectTransform& target) {
    target.SetAnchorMin(Vec2(0));
}

void AnchorMaxToOne(RectTransform& target) {
    target.SetAnchorMax(Vec2(1));
}

void AnchorMinToCenter(RectTransform& target) {
    target.SetAnchorMin(kMiddle);
}

void AnchorMaxToCenter(RectTransform& target) {
    target.SetAnchorMax(kMiddle);
}

void CenterPivot(RectTransform& target) {
    target.SetPivot(kMiddle);
}

void SizeDeltaToZero(RectTransform& target) {
    target.SetSizeDelta(Vec2(0));
}

void ResetAnchoredPosition3D(RectTransform& target) {
    target.SetAnchoredPosition3D(Vec3(0));
}

void ResetLocalPosition(RectTransform& target) {
    target.SetLocalPosition(Vec3(0));
}

void FullScreen(RectTransform& target, bool resetScaleToOne) {
    // This has to come first: it puts both anchors at 0.5, and the next two calls spread them to 0
    // and 1. The other way round the anchors would end up together in the middle.
    Center(target, resetScaleToOne);
    AnchorMinToZero(target);
    AnchorMaxToOne(target);
    ResetAnchoredPosition3D(target);
    ResetLocalPosition(target);
}

void Center(RectTransform& target, bool resetScaleToOne) {
    if (resetScaleToOne) ResetLocalScaleToOne(target);
    SetPivotAndAnchors(target, kMiddle);
    SizeDeltaToZero(target);
}

void Copy(RectTransform& target, const RectTransform& from) {
    target.SetLocalScale(from.LocalScale());
    target.SetAnchorMin(from.AnchorMin());
    target.SetAnchorMax(from.AnchorMax());
    target.SetPivot(from.Pivot());
    // The size delta and anchored position are relative to the anchors and the pivot, so they
    // follow them.
    target.SetSizeDelta(from.SizeDelta());
    target.SetAnchoredPosition3D(from.AnchoredPosition3D());
}

}  // namespace RectTransformExtensions
