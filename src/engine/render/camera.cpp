/*
 * Converts points between the world, the screen and a camera's viewport. `ScreenRect` gives the
 * camera's part of the screen in pixels, and `PixelsPerUnit` and `Right` give the scale and turn
 * that both directions share. Viewport points go by way of screen points. In each conversion z is
 * the distance from the camera along the world's z axis, so a change to one direction needs its
 * match in the other.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/rendering.h"

namespace {

/// Keeps conversions finite while a zoom passes through 0.
constexpr float kSmallestSize = 1e-4f;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Base<Component>();
    fields.Optional("OrthographicSize", &Camera::_orthographicSize);
    fields.Optional("Depth", &Camera::_depth);
    fields.Optional("Background", &Camera::_background);
    fields.Optional("CullingMask", &Camera::_cullingMask);
    fields.Optional("ViewportRect", &Camera::_viewportRect);
}

void Camera::OnCreate() {
    Rendering::Get().Add(*this);
}

Ref<Camera> Camera::Main() {
    // The first match wins when several cameras have the tag.
    for (const Ref<Camera> camera : Rendering::Get().Cameras()) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    return {};
}

Rect Camera::ScreenRect(Vec2 screenSize) const {
    return Rect::Between(_viewportRect.Min() * screenSize, _viewportRect.Max() * screenSize);
}

float Camera::PixelsPerUnit(const Rect& screenRect) const {
    // The orthographic size is half the visible height: at size 5, a rectangle 1080 pixels high
    // gives 108 pixels a unit.
    return screenRect.height / (2 * std::max(_orthographicSize, kSmallestSize));
}

Vec2 Camera::Right() const {
    // Flattened and brought back to length 1, so that tilting the camera out of the plane does not
    // change the scale.
    return Normalized(Vec2(GetTransform().Rotation() * Vec3(1, 0, 0)));
}

Placement Camera::WorldToScreen(Vec2 screenSize) const {
    const Rect rect = ScreenRect(screenSize);
    const Vec2 right = Right() * PixelsPerUnit(rect);
    // The inverse of the camera's turn: for a camera turned 90 degrees counter-clockwise, the
    // world's x axis points down the screen.
    Placement view{{right.x, -right.y}, {right.y, right.x}};
    // Puts the camera's own position at the centre of its rectangle.
    view.origin = rect.Center() - view.Vector(GetTransform().Position());
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return {WorldToScreen().Point(point), point.z - GetTransform().Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect rect = ScreenRect();
    const Vec2 offset = (Vec2(point) - rect.Center()) / PixelsPerUnit(rect);
    const Vec2 right = Right();
    // The second vector is the camera's up, a quarter turn from `right`.
    return GetTransform().Position() + Vec3(right * offset.x + Vec2(-right.y, right.x) * offset.y, point.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Rect rect = ScreenRect();
    const Vec3 onScreen = WorldToScreenPoint(point);
    // (0, 0) is the lower left of the camera's rectangle and (1, 1) the upper right, wherever it
    // lies on the screen.
    return {(Vec2(onScreen) - rect.Min()) / rect.Size(), onScreen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Rect rect = ScreenRect();
    return ScreenToWorldPoint(Vec3(rect.Min() + Vec2(point) * rect.Size(), point.z));
}

std::optional<Bitmap> Camera::RenderToImage(int width, int height) const {
    return Rendering::Get().Capture(*this, {width, height});
}
