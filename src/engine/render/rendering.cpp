#include "engine/render/rendering.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/grayscale_effect.h"

void Rendering::Add(Camera& camera) {
    std::erase(_cameras, nullptr);
    _cameras.emplace_back(camera);
}

std::vector<Ref<Camera>> Rendering::Cameras() const {
    std::vector<Ref<Camera>> live;
    for (const Ref<Camera> camera : _cameras) {
        if (!camera || !camera->IsLive()) continue;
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
    BuildScreen(1);
    const std::optional<Bitmap> screen = PaintOffScreen();
    if (!screen) return std::nullopt;
    const double height = TruncateToInt(area.height);
    return screen->Crop({TruncateToInt(area.x),
                         TruncateToInt(screen->Height() - height - TruncateToInt(area.y)),
                         TruncateToInt(area.width), TruncateToInt(height)});
}

std::optional<Bitmap> Rendering::Capture(const Camera& camera, Vec2Int size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("an image needs at least one pixel");
    _list.Reset(size, 1);
    AddView(camera, _order.Sort());
    _list.Finish();
    return PaintOffScreen();
}

std::optional<Bitmap> Rendering::PaintOffScreen() {
    if (!_display) return std::nullopt;
    return _display->painter.Capture(_list);
}

void Rendering::BuildScreen(float pixelScale) {
    _list.Reset(Screen::Size(), pixelScale);
    const std::span<Drawable* const> drawables = _order.Sort();
    for (const Ref<Camera> camera : Cameras()) AddView(*camera, drawables);

    _list.SetView({});
    for (Drawable* drawable : drawables) {
        if (drawable->IsOverlay()) AddDrawable(*drawable);
    }
    _list.Finish();
}

void Rendering::AddView(const Camera& camera, std::span<Drawable* const> drawables) {
    _list.PushClip(camera.ScreenRect(_list.Size()));
    _list.SetView(camera.WorldToScreen(_list.Size()));
    if (camera.Background()) _list.Fill(*camera.Background());
    for (Drawable* drawable : drawables) {
        if (drawable->IsSeenBy(camera) && !drawable->IsOverlay()) AddDrawable(*drawable);
    }
    _list.PopClip();
}

void Rendering::AddDrawable(Drawable& drawable) {
    const DrawList::State state = _list.Save();
    _list.SetGrayscale(GrayscaleEffect::IsOn(drawable.GetObject()));
    Guarded(drawable, [&] { drawable.Draw(_list); });
    _list.Restore(state);
}
