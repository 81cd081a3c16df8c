// The root of a tree of interface objects, and the components that act on a whole branch of one.
// docs/canvas.md describes them all as templates write them.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/render/renderer.h"

/// `Overlay`: the canvas covers the screen, in front of all cameras, and its world positions are screen
/// pixels. `Camera`: it covers its camera's view, and is an overlay while it has none. `World`: it stays
/// where it is put.
NAMED_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics below it, parents first. A canvas that is switched off hides its whole branch.
/// One inside another takes its mode and camera from the outermost, the root.
class Canvas final : public Drawable {
public:
    static void Describe(Fields<Canvas>& fields);

    Canvas() { SetSortingLayer(SortingLayer::UI); }

    /// The nearest at or above `transform`, switched on or not.
    static Ref<Canvas> Of(const Transform& transform);
    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    RectTransform& GetRect() const { return GetObject().GetRect(); }

    CanvasMode Mode() const { return Root()._mode; }
    void SetMode(CanvasMode mode);
    Ref<Camera> GetCamera() const { return Root()._camera; }
    void SetCamera(Ref<Camera> camera);

    /// A nested canvas that overrides sorting leaves its place in the tree, and the masks above it, and is
    /// sorted among the roots by its own layer and order. Other nested canvases ignore theirs.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides) { _overridesSorting = overrides; }
    bool SortsItself() const { return _overridesSorting || IsRoot(); }

    /// The part of the screen that the root covers.
    Rect PixelRect() const;
    /// Screen pixels to one unit of the root.
    float ScaleFactor() const;

    /// On the plane of the root.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;
    Placement WorldToScreen() const;

    /// Lays a root over its part of the screen. The layout pass does this every frame.
    void FitToScreen();

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    bool IsOverlay() const override;

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;

    /// The camera that sees the root; null for an overlay.
    Ref<Camera> Viewer() const;

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    bool _overridesSorting = false;
};

/// Scales a root canvas so that it is as wide or as high as a reference. Without one a unit is a pixel.
class CanvasScaler : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 size);

    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 _reference{1080, 1920};
    float _match = 0;  // 0 matches the width, 1 the height
};

/// Lets fingers reach its branch while it is switched on. The nearest one above an object decides, and
/// an object with none above it cannot be touched.
class CanvasRaycaster : public Component {};

/// Fades a branch, or takes it out of use, as one.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Has no say in what can be touched.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// While false the controls below do nothing, but still cover what is behind them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// While false fingers pass through the branch.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// These go through the canvas that the object is on, and so through that canvas's camera if it has one.
// Outside any canvas, world positions count as screen pixels.

/// A screen point in the space of `transform`, so relative to its pivot.
Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint);
Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint = {});
/// The smallest upright rectangle of the screen that holds `rect`.
Rect ScreenRectOf(const RectTransform& rect);
