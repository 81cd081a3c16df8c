// Turns the scene into a picture: cameras in order of depth, then the overlays.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

struct Display;

class Rendering : public System {
public:
    static constexpr Phase kPhase = Phase::Draw;
    static Rendering& Get() { return Runtime::Use<Rendering>(); }

    /// A desktop display shows every frame; one off screen only serves captures. With neither, a frame
    /// draws nothing and costs nothing.
    void SetDisplay(std::shared_ptr<Display> display) { _display = std::move(display); }
    bool HasDisplay() const { return _display != nullptr; }

    /// The scene as it stands, for the screen as it is. Good until the next call or frame.
    const DrawList& BuildDrawList();

    // Each of these paints the scene as it stands, and gives nothing without a display.
    /// The screen in device pixels, as the player sees it.
    std::optional<Bitmap> Screenshot();
    /// `area` of the screen with one pixel to the game pixel. What lies off screen is clear.
    std::optional<Bitmap> ReadScreen(const Rect& area);
    /// What one camera sees. Throws for a size without pixels.
    std::optional<Bitmap> Capture(const Camera& camera, Vec2Int size);

    /// The live ones, in order of depth.
    std::vector<Ref<Camera>> Cameras() const;

    // For the components that enlist themselves.
    void Add(Camera& camera);
    DrawOrder& Order() { return _order; }

    void Run() override;

private:
    /// For each drawable, which cameras see it, one bit to each of the first `kFastCameras`; whether it is an
    /// overlay; and whether it is drawn gray.
    using Sight = uint64_t;
    static constexpr size_t kFastCameras = 62;
    static constexpr Sight kOverlay = Sight{1} << kFastCameras;
    static constexpr Sight kGray = kOverlay << 1;

    void BuildScreen(float pixelScale);
    void AddViews(std::span<const Camera* const> cameras);
    void Look(std::span<const Camera* const> cameras);
    void AddView(const Camera& camera, size_t index);
    void AddDrawable(Drawable& drawable, bool isGray);
    std::optional<Bitmap> PaintOffScreen();

    std::shared_ptr<Display> _display;
    std::vector<Ref<Camera>> _cameras;
    DrawOrder _order;
    DrawList _list;

    // Only used while a list is built, and kept for their memory.
    std::span<Drawable* const> _drawables;
    std::vector<const Camera*> _seeing;  // the cameras, in their order
    std::vector<Sight> _sights;
};
