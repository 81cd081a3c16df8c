// An orthographic view of the world, centred on its object and looking along z.
//
// A screen point is in game pixels from the bottom left. A viewport point runs from (0, 0) to (1, 1)
// across the camera's part of the screen. The z of both is the distance in front of the camera; it plays
// no part in what is drawn.
#pragma once

#include <optional>

#include "engine/core/scene_object.h"
#include "engine/data/layers.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The live camera whose object is tagged "MainCamera", or null.
    static Ref<Camera> Main();

    /// Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// A camera of greater depth draws later, over the others.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Without one, what earlier cameras drew shows through.
    const std::optional<Color>& Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// Its part of the screen, from 0 to 1.
    const Rect& ViewportRect() const { return _viewportRect; }
    void SetViewportRect(const Rect& rect) { _viewportRect = rect; }

    /// Its part of the screen in game pixels.
    Rect ScreenRect(Vec2 screenSize = Screen::Size()) const;
    float PixelWidth() const { return ScreenRect().width; }
    float PixelHeight() const { return ScreenRect().height; }
    float Aspect() const { return PixelWidth() / PixelHeight(); }

    Placement WorldToScreen(Vec2 screenSize = Screen::Size()) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(Vec3(point, 0)); }
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

    /// What this camera alone sees now, in a picture of that many pixels. Nothing without a display.
    std::optional<Bitmap> RenderToImage(int width, int height) const;

private:
    void OnCreate() override;

    float PixelsPerUnit(const Rect& screenRect) const;
    /// The world direction of the screen's x axis.
    Vec2 Right() const;

    float _orthographicSize = kMinScreenHeight / kPixelsPerUnit / 2;
    float _depth = 0;
    std::optional<Color> _background;
    LayerMask _cullingMask;
    Rect _viewportRect{0, 0, 1, 1};
};
