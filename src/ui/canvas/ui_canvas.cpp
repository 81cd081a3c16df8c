/*
 * Shares one reference resolution, camera and safe area among the registered canvases. The common
 * values live in one record; the static methods change it and pass the change on to the canvases
 * or raise an event. A canvas joins the list when created and leaves it when destroyed, and the
 * oldest one watches the screen on behalf of the others.
 */
#include "ui/canvas/ui_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kSameResolution = 1e-5f;

// The `wanted` fields are what canvases are brought to; the `last` fields are what the screen was
// when last looked at, so that a change can be noticed.
struct Shared {
    std::vector<Ref<UICanvas>> canvases;  // the oldest first
    bool isLandscape = false;
    bool hasRecordedScreen = false;
    ScreenOrientation lastOrientation = ScreenOrientation::AutoRotation;
    Vec2 lastResolution{0};
    Rect lastSafeArea;
    Vec2 wantedReferenceResolution{1920, 1080};
    Ref<Camera> wantedCamera;
} shared;

void RecordScreen() {
    shared.lastOrientation = Screen::Orientation();
    shared.lastResolution = Screen::Size();
}

/// Null, and without a warning, while there is no interface root.
Ref<UIManager> Facade() {
    return UIManager::IsInstanceValid() ? UIManager::Instance() : nullptr;
}

}  // namespace

void UICanvas::Describe(Fields<UICanvas>& fields) {
    fields.Base<Component>();
    fields.Optional("_canvas", &UICanvas::_canvas);
    fields.Optional("_scaler", &UICanvas::_scaler);
    fields.Optional("_safeAreaTransform", &UICanvas::_safeAreaTransform);
}

bool UICanvas::isLandscape() {
    return shared.isLandscape;
}

void UICanvas::SetIsLandscape(bool isLandscape) {
    shared.isLandscape = isLandscape;
}

Vec2 UICanvas::CanvasSize() {
    // Throws `std::out_of_range` while no canvas is registered.
    return shared.canvases.at(0)->GetObject().GetRect().Size();
}

Vec2 UICanvas::SafeAreaSize() {
    for (const Ref<UICanvas> canvas : shared.canvases) {
        if (canvas->_safeAreaTransform) return canvas->_safeAreaTransform->Size();
    }
    return CanvasSize();
}

Vec2 UICanvas::GetReferenceResolution() {
    return shared.wantedReferenceResolution;
}

void UICanvas::SetAllCanvasCamera(Ref<Camera> camera) {
    if (std::exchange(shared.wantedCamera, camera) == camera) return;
    for (const Ref<UICanvas> canvas : shared.canvases) canvas->UpdateCanvasCamera();
}

void UICanvas::SetAllReferenceResolutions(float x, float y) {
    if (glm::distance(shared.wantedReferenceResolution, Vec2(x, y)) < kSameResolution) return;
    shared.wantedReferenceResolution = {x, y};
    for (const Ref<UICanvas> canvas : shared.canvases) canvas->UpdateReferenceResolution();
}

void UICanvas::OrientationChanged() {
    // Recorded before the listeners run, so the next update does not report the same turn again.
    // The size is recorded too, so `ResolutionChanged` does not count the turn as a change of its
    // own.
    RecordScreen();
    shared.isLandscape = shared.lastOrientation == ScreenOrientation::LandscapeLeft ||
                         shared.lastOrientation == ScreenOrientation::LandscapeRight;
    onOrientationChange.Invoke();
}

void UICanvas::SafeAreaChanged() {
    if (std::exchange(shared.lastSafeArea, Screen::SafeArea()) == Screen::SafeArea()) return;
    for (const Ref<UICanvas> canvas : shared.canvases) canvas->ApplySafeArea();
}

void UICanvas::ResolutionChanged() {
    const Vec2 change = glm::abs(Screen::Size() - shared.lastResolution);
    // Less than a pixel on both axes is no change.
    if (change.x < 1 && change.y < 1) return;
    shared.lastResolution = Screen::Size();
    // A square screen counts as portrait.
    shared.isLandscape = Screen::Width() > Screen::Height();
    onResolutionChange.Invoke();
}

void UICanvas::UpdateReferenceResolution() {
    const Vec2 wanted = shared.wantedReferenceResolution;
    if (_scaler && glm::distance(_scaler->ReferenceResolution(), wanted) >= kSameResolution)
        _scaler->SetReferenceResolution(wanted);
}

void UICanvas::UpdateCanvasCamera() {
    // Only fills a gap: a canvas that has a camera keeps it, so calling this on every update does
    // no harm.
    if (!_canvas->GetCamera() && shared.wantedCamera) _canvas->SetCamera(shared.wantedCamera);
}

void UICanvas::ApplySafeArea() {
    if (!_safeAreaTransform) return;
    const Vec2 size = _canvas->PixelRect().Size();
    // Anchors are fractions of the canvas. On one of 2000 by 1000, a safe area from (100, 50) to
    // (1900, 1000) gives 0.05 to 0.95 across and 0.05 to 1 upwards. In landscape the upward range
    // is widened to 0 to 1, so only the sides are kept clear.
    const Vec2 min = Screen::SafeArea().Min() / size;
    const Vec2 max = Screen::SafeArea().Max() / size;
    _safeAreaTransform->SetAnchorMin({min.x, shared.isLandscape ? 0 : min.y});
    _safeAreaTransform->SetAnchorMax({max.x, shared.isLandscape ? 1 : max.y});
}

void UICanvas::OnCreate() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (!_scaler) _scaler = GetComponent<CanvasScaler>();
    shared.canvases.push_back(this);
    // Without an interface root the canvas is registered but takes no part in setting the shared
    // values.
    if (!Facade()) return;

    if (_scaler) shared.wantedReferenceResolution = _scaler->ReferenceResolution();
    shared.wantedCamera = Facade()->UICamera;
    UpdateReferenceResolution();
    UpdateCanvasCamera();
    // Only the first canvas records the screen. A later one would otherwise hide a change that the
    // update has not noticed yet.
    if (std::exchange(shared.hasRecordedScreen, true)) return;
    RecordScreen();
    shared.lastSafeArea = Screen::SafeArea();
}

void UICanvas::OnStart() {
    shared.lastSafeArea = Screen::SafeArea();
    // Called directly, because `SafeAreaChanged` would find the area just recorded unchanged and
    // skip it.
    ApplySafeArea();
}

void UICanvas::OnUpdate(float) {
    // One canvas watches for all, so a change is handled once.
    if (shared.canvases.front().Get() != this || Screen::IsMobile()) return;
    // The orientation comes first because `ApplySafeArea` depends on `isLandscape`.
    if (Screen::Orientation() != shared.lastOrientation) OrientationChanged();
    SafeAreaChanged();
    UpdateCanvasCamera();
}

void UICanvas::OnDestroy() {
    // If this was the oldest canvas, the next in the list takes over the watching.
    std::erase(shared.canvases, Ref<UICanvas>(this));
}

void AutoSetUiCamera::Describe(Fields<AutoSetUiCamera>& fields) {
    fields.Base<Component>();
    fields.Optional("canvas", &AutoSetUiCamera::_canvas);
}

void AutoSetUiCamera::OnCreate() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    Setup();
}

void AutoSetUiCamera::Setup() {
    // Without a root or its camera the canvas stays as it is until `Setup` is called again.
    if (!_canvas->GetCamera() && Facade() && Facade()->UICamera) _canvas->SetCamera(Facade()->UICamera);
}
