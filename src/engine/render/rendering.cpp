/*
 * Builds a draw list from the scene and has the painter show it in the window or turn it into a
 * bitmap. A build resets `_list`, sorts the drawables, notes in `_sights` what sees each, then
 * adds the cameras' views. Screen builds add the overlays on top. The builds share these members,
 * so each one replaces the result of the last.
 */
#include "engine/render/rendering.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/prefetch.h"

void Rendering::Add(Camera& camera) {
    // Clears out destroyed cameras, so that the list does not grow as cameras come and go.
    std::erase(_cameras, nullptr);
    _cameras.emplace_back(camera);
}

std::vector<Ref<Camera>> Rendering::Cameras() const {
    std::vector<Ref<Camera>> live;
    for (const Ref<Camera> camera : _cameras) {
        if (!camera || !camera->IsLive()) continue;
        // Inserting behind equal depths keeps ties in the order they were added: a second 0
        // joining 0 and 1 lands between them.
        live.insert(std::ranges::upper_bound(live, camera->Depth(), {}, &Camera::Depth), camera);
    }
    return live;
}

void Rendering::Run() {
    if (!_display || _display->mode != Window::Mode::Desktop || _display->window.IsMinimized()) return;
    _display->painter.Present(BuildDrawList());
}

const DrawList& Rendering::BuildDrawList() {
    BuildScreen(Screen::Info().pixelScale);
    return _list;
}

std::optional<Bitmap> Rendering::Screenshot() {
    BuildDrawList();
    return PaintOffScreen();
}

std::optional<Bitmap> Rendering::ReadScreen(const Rect& area) {
    // At a pixel scale of 1, the area's units are the picture's pixels.
    BuildScreen(1);
    const std::optional<Bitmap> screen = PaintOffScreen();
    if (!screen) return std::nullopt;
    const double height = TruncateToInt(area.height);
    // The area counts y from the bottom and the crop from the top: on a screen 600 high, y 100
    // with height 50 starts at row 450.
    return screen->Crop({TruncateToInt(area.x),
                         TruncateToInt(screen->Height() - height - TruncateToInt(area.y)),
                         TruncateToInt(area.width), TruncateToInt(height)});
}

std::optional<Bitmap> Rendering::Capture(const Camera& camera, Vec2Int size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("an image needs at least one pixel");
    _list.Reset(size, 1);
    _drawables = _order.Sort();
    const std::array<const Camera*, 1> only{&camera};
    // `Look` marks overlays too, but `AddViews` draws none, so they stay out of the picture.
    AddViews(only);
    _list.Finish();
    return PaintOffScreen();
}

std::optional<Bitmap> Rendering::PaintOffScreen() {
    if (!_display) return std::nullopt;
    return _display->painter.Capture(_list);
}

void Rendering::BuildScreen(float pixelScale) {
    _list.Reset(Screen::Size(), pixelScale);
    _drawables = _order.Sort();
    _seeing.clear();
    for (const Ref<Camera> camera : Cameras()) _seeing.push_back(camera.Get());
    AddViews(_seeing);

    // Overlays come after the cameras' views have been added and their clips popped, so they lie
    // over all of them.
    _list.SetView({});
    for (size_t i = 0; i < _drawables.size(); ++i) {
        if (_sights[i] & kOverlay) AddDrawable(*_drawables[i], _sights[i] & kGray);
    }
    _list.Finish();
}

void Rendering::AddViews(std::span<const Camera* const> cameras) {
    Look(cameras);
    for (size_t index = 0; index < cameras.size(); ++index) AddView(*cameras[index], index);
}

// One pass over the drawables asks each what sees it, so that the cameras' passes read a flat array and
// touch only what they draw.
void Rendering::Look(std::span<const Camera* const> cameras) {
    // Only the first `kFastCameras` cameras have a bit in a sight; `AddView` asks the drawables
    // itself for later ones.
    const size_t fast = std::min(cameras.size(), kFastCameras);
    const size_t count = _drawables.size();
    _sights.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Two stages: the drawable is fetched 16 steps ahead, so that 8 steps ahead its object can
        // be looked up without a wait.
        if (i + 2 * kPrefetchDistance < count) Prefetch(_drawables[i + 2 * kPrefetchDistance]);
        if (i + kPrefetchDistance < count) Prefetch(&_drawables[i + kPrefetchDistance]->GetObject());
        const Drawable& drawable = *_drawables[i];
        Sight sight = GrayscaleEffect::IsOn(drawable.GetObject()) ? kGray : 0;
        if (drawable.IsOverlay()) {
            sight |= kOverlay;
        } else {
            for (size_t index = 0; index < fast; ++index) {
                if (drawable.IsSeenBy(*cameras[index])) sight |= Sight{1} << index;
            }
        }
        _sights[i] = sight;
    }
}

void Rendering::AddView(const Camera& camera, size_t index) {
    _list.PushClip(camera.ScreenRect(_list.Size()));
    _list.SetView(camera.WorldToScreen(_list.Size()));
    // The clip pushed above confines the fill to this camera's part of the screen.
    if (camera.Background()) _list.Fill(*camera.Background());
    const size_t count = _drawables.size();
    if (index < kFastCameras) {
        const Sight seen = Sight{1} << index;
        for (size_t i = 0; i < count; ++i) {
            // The bit is tested first, so drawables this camera does not see are not loaded.
            if (i + 2 * kPrefetchDistance < count && _sights[i + 2 * kPrefetchDistance] & seen)
                Prefetch(_drawables[i + 2 * kPrefetchDistance]);
            if (i + kPrefetchDistance < count && _sights[i + kPrefetchDistance] & seen)
                Prefetch(&_drawables[i + kPrefetchDistance]->GetTransform());
            if (_sights[i] & seen) AddDrawable(*_drawables[i], _sights[i] & kGray);
        }
    } else {
        for (size_t i = 0; i < count; ++i) {
            // Overlays must be ruled out by hand here, since `IsSeenBy` by default looks only at
            // the layer.
            if (!(_sights[i] & kOverlay) && _drawables[i]->IsSeenBy(camera))
                AddDrawable(*_drawables[i], _sights[i] & kGray);
        }
    }
    _list.PopClip();
}

void Rendering::AddDrawable(Drawable& drawable, bool isGray) {
    // The state is saved before grayscale is set, so restoring it undoes that as well as what
    // `Draw` changed.
    const DrawList::State state = _list.Save();
    _list.SetGrayscale(isGray);
    Guarded(drawable, [&] { drawable.Draw(_list); });
    _list.Restore(state);
}
