/*
 * Finds the root and the camera of a canvas and maps between world, screen and local coordinates.
 * Mode and camera are read from the root, so a nested canvas maps points just as its root does.
 * FitToScreen lays a root over the pixels its viewer covers, and runs on creation and from the
 * setters for mode, camera and reference resolution. The free functions at the end all use the
 * local-to-screen placement that ToScreen puts together.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/canvas/canvas_drawing.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"

namespace {

Placement ToScreen(const Transform& transform) {
    const Ref<Canvas> canvas = Canvas::Of(transform);
    // The right-hand placement applies first: local to world, then world to screen.
    return (canvas ? canvas->WorldToScreen() : Placement{}) * Placement::Of(transform.LocalToWorld());
}

/// Sets only what differs, since any change makes every placement in the tree be worked out again.
void PlaceInWorld(Transform& transform, Vec2 position, Quat rotation, float scale) {
    const Ref<Transform> parent = transform.Parent();
    const Vec2 parentScale = parent ? Vec2(parent->WorldScale()) : Vec2(1);
    // A parent scale of zero cannot be divided out, so the transform stays as it was.
    if (parentScale.x == 0 || parentScale.y == 0) return;

    // Cancels the parent's scale: a world scale of 2 under a parent of 4 needs a local 0.5. Depth
    // keeps its own scale and position.
    const Vec3 localScale(scale / parentScale, transform.LocalScale().z);
    const Vec3 localPosition(parent ? Vec2(parent->ToLocal({position, 0})) : position,
                             transform.LocalPosition().z);
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
    if (transform.LocalPosition() != localPosition) transform.SetLocalPosition(localPosition);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Sortable>();
    fields.Optional("Mode", &Canvas::_mode);
    fields.Optional("Camera", &Canvas::_camera);
    fields.Optional("OverrideSorting", &Canvas::_overridesSorting);
}

Ref<Canvas> Canvas::Of(const Transform& transform) {
    return transform.GetObject().GetComponentInParent<Canvas>();
}

Canvas& Canvas::Root() const {
    const Ref<Transform> parent = GetTransform().Parent();
    // The search has to start at the parent, since Of would find this very canvas from its own
    // transform and the recursion would not end.
    const Ref<Canvas> outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    CanvasSystem::Get().Add(*this);
    // The router hears nothing until it is first asked for.
    PointerRouter::Get();
}

Ref<Camera> Canvas::Viewer() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay) return {};
    // A camera that is switched off counts as none: in Camera mode the root then acts as an
    // overlay, and in World mode it falls back to the main camera.
    if (root._camera && root._camera->IsEnabled() && root._camera->GetObject().IsActiveInHierarchy())
        return root._camera;
    return root._mode == CanvasMode::World ? Camera::Main() : nullptr;
}

Rect Canvas::PixelRect() const {
    const Ref<Camera> camera = Viewer();
    return camera ? camera->ScreenRect() : Rect::Between(Vec2(0), Screen::Size());
}

float Canvas::ScaleFactor() const {
    return ToScreen(Root().GetTransform()).MaxScale();
}

Placement Canvas::WorldToScreen() const {
    const Ref<Camera> camera = Viewer();
    return camera ? camera->WorldToScreen() : Placement{};
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screenPoint) const {
    // If the view cannot be undone, x and y fall back to 0.
    return {WorldToScreen().Unplace(screenPoint).value_or(Vec2(0)), Root().GetTransform().Position().z};
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || !IsRoot()) return;
    const Ref<Camera> camera = Viewer();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Rect area = PixelRect();
    // An empty area can give a scale of zero, by which the size below would be divided.
    if (area.width <= 0 || area.height <= 0) return;
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(area.Size()) : 1;

    RectTransform& rect = GetRect();
    rect.SetPivot(Vec2(0.5f));
    // The size is in canvas units: a screen of 540 x 1200 with a reference width of 1080 and a
    // match of 0 has scale 0.5 and gets 1080 x 2400.
    rect.SetSize(area.Size() / scale);
    // In an overlay world units are pixels, so the centre of the area and the scale serve as they
    // are.
    if (!camera) return PlaceInWorld(rect, area.Center(), kNoRotation, scale);
    const Transform& eye = camera->GetTransform();
    // Dividing by the camera's pixels per world unit turns the scale into world units: 2 pixels a
    // unit, seen at 100 pixels per world unit, gives 0.02. Taking the eye's rotation keeps the
    // canvas upright in the view.
    PlaceInWorld(rect, eye.Position(), eye.Rotation(), scale / camera->WorldToScreen().MaxScale());
}

void Canvas::Draw(DrawList& list) {
    DrawCanvasBranch(list, GetTransform());
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    // Other nested canvases are drawn in the walk of the canvas above, and would appear twice if
    // they were seen here as well.
    if (!SortsItself()) return false;
    return Mode() == CanvasMode::World ? Drawable::IsSeenBy(camera) : Viewer().Get() == &camera;
}

bool Canvas::IsOverlay() const {
    return SortsItself() && Mode() != CanvasMode::World && !Viewer();
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Base<Component>();
    fields.Optional("Reference", &CanvasScaler::_reference);
    fields.Optional("Match", &CanvasScaler::_match);
}

void CanvasScaler::SetReferenceResolution(Vec2 size) {
    _reference = size;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // The lower bound of 1 keeps a reference of zero out of the division.
    const Vec2 ratio = screenSize / glm::max(_reference, 1.f);
    // A weighted geometric mean, so opposite ratios cancel: 2 and 0.5 with a match of 0.5 give 1.
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Base<Component>();
    fields.Optional("Alpha", &CanvasGroup::_alpha);
    fields.Optional("Interactable", &CanvasGroup::_interactable);
    fields.Optional("BlocksRaycasts", &CanvasGroup::_blocksRaycasts);
    fields.Handler("SetAlpha", &CanvasGroup::SetAlpha);
}

Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint) {
    return ToScreen(transform).Unplace(screenPoint).value_or(Vec2(0));
}

Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint) {
    return ToScreen(transform).Point(localPoint);
}

Rect ScreenRectOf(const RectTransform& rect) {
    return ToScreen(rect).Bounds(rect.LocalRect());
}
