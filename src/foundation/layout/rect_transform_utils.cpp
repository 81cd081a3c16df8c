/*
 * Sets and reads anchor corners, carries a position from one camera's view to another's, and
 * clamps a position to a canvas. ShareOf turns a corner into a point, and a corner is in use when
 * both anchors lie on that point. The functions keep no state between calls.
 */
#include "foundation/layout/rect_transform_utils.h"

#include "engine/render/camera.h"

namespace RectTransformUtils {

namespace {

bool IsCorner(Alignment corner) {
    return corner >= Alignment::UpperLeft && corner <= Alignment::LowerRight;
}

bool IsSamePoint(Vec2 a, Vec2 b) {
    // Squared lengths are compared, which spares a root: 1e-10 allows a distance of 1e-5.
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// The lower bound wins when `reach` is negative.
float Within(float value, float reach) {
    return value < -reach ? -reach : std::min(value, reach);
}

}  // namespace

void SetAnchorCorner(RectTransform& rect, Alignment corner) {
    if (!IsCorner(corner)) return;
    rect.SetAnchorMax(ShareOf(corner));
    rect.SetAnchorMin(ShareOf(corner));
}

Alignment GetAnchorCorner(const RectTransform& rect) {
    for (const Alignment corner : EnumValues<Alignment>()) {
        const Vec2 point = ShareOf(corner);
        if (IsSamePoint(rect.AnchorMin(), point) && IsSamePoint(rect.AnchorMax(), point)) return corner;
    }
    return Alignment::MiddleCenter;
}

Vec2 GetAnchorMinMaxByCorner(Alignment corner) {
    return ShareOf(IsCorner(corner) ? corner : Alignment::MiddleCenter);
}

Vec3 ConvertPositionBetweenTwoRectTransform(const RectTransform& from, Ref<Camera> fromCam,
                                            const RectTransform& to, Ref<Camera> toCam) {
    const Vec2 onScreen = fromCam ? fromCam->WorldToScreenPoint(from.Position()) : from.Position();
    Vec3 point = toCam ? toCam->ScreenToWorldPoint(onScreen) : Vec3(onScreen, 0);

    // Every camera looks along z, so only z is left to find.
    const Vec3 normal = to.Rotation() * Vec3(0, 0, 1);
    if (std::abs(normal.z) < 1e-6f) return Vec3(0);
    // Each unit along z changes the distance to the plane by normal.z, so the division lands the
    // point on the plane. For an unrotated plane at z 5 and a point at z 0 the step is 5 / 1.
    point.z += glm::dot(to.Position() - point, normal) / normal.z;
    return point;
}

Vec3 KeepFullyOnScreen(const RectTransform& rect, const RectTransform& canvas, Vec3 newPos) {
    // A canvas 1000 wide and a rectangle 200 wide leave a reach of 400 to either side, so an x of
    // 450 becomes 400.
    const Vec2 reach = (canvas.SizeDelta() - rect.SizeDelta()) / 2.f;
    return {Within(newPos.x, reach.x), Within(newPos.y, reach.y), newPos.z};
}

}  // namespace RectTransformUtils
