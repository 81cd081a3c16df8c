// Everything one picture shows, as quads from back to front, grouped into as few draw calls as that
// order allows. It needs no window, so tests can read it.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/blend_mode.h"
#include "engine/render/placement.h"
#include "engine/render/sprite.h"
#include "platform/gpu.h"

/// The vertex colour for a tint. The blend is part of the colour, so it never costs a draw call.
inline Rgba Tint(Color color, BlendMode blend = BlendMode::Normal) {
    // Written so that NaN gives 0.
    const auto unit = [](float value) { return value > 0 ? (value < 1 ? value : 1) : 0; };
    const float alpha = unit(color.a) * 255;
    const auto channel = [&](float value) { return static_cast<uint8_t>(unit(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b),
            channel(blend == BlendMode::Normal ? 1 : 0)};
}

/// Corners in order around the edge. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

class DrawList {
public:
    /// Quads that were added one after another with the same texture and clip.
    struct Run {
        int firstQuad = 0;
        int quadCount = 0;
        Vec2 min{};
        Vec2 max{};
        int batch = 0;
        int next = -1;  // the following run of its batch
    };

    /// One draw call, or one step of a mask.
    struct Batch {
        enum class Kind { Quads, BeginMask, BeginMasked, EndMask, EndInvertedMask };

        Kind kind = Kind::Quads;
        std::shared_ptr<Texture> texture;
        Rect clip;
        int firstRun = -1;
        int lastRun = -1;
    };

    /// A quad as tests see it.
    struct Drawn {
        int order = 0;  // higher is in front
        Rect bounds;    // screen pixels
        Rgba tint;
        bool isGray = false;
    };

    /// All that can be set, pushed or begun.
    struct State {
        Placement view;
        bool isGrayscale = false;
        size_t clipCount = 0;
        size_t maskCount = 0;
    };

    /// Empties the list for a screen of `size` game pixels, each `pixelScale` device pixels wide.
    void Reset(Vec2 size, float pixelScale);
    Vec2 Size() const { return _size; }
    float PixelScale() const { return _pixelScale; }

    /// Where later coordinates land, in screen pixels from the bottom left. At first they are just that.
    void SetView(const Placement& toScreen) { _view = toScreen; }
    const Placement& View() const { return _view; }

    /// Drains the colour from what is added while it is on.
    void SetGrayscale(bool isOn) { _isGrayscale = isOn; }
    bool IsGrayscale() const { return _isGrayscale; }

    /// Until the matching pop, shows only what lies inside `rect` (screen pixels) and the clips before it.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }
    /// Whether any of `bounds`, in the view's coordinates, could show.
    bool Shows(const Rect& bounds) const { return _view.Bounds(bounds).Overlaps(Clip()); }

    /// Masks by shape: what is added between `BeginMask` and `BeginMasked` is not shown, but its alpha lets
    /// through what follows up to `EndMask`, or if inverted cuts it away. Masks nest. Each costs one or two
    /// off-screen passes, so clip where a rectangle will do.
    void BeginMask();
    void BeginMasked(bool isInverted);
    void EndMask();

    State Save() const { return {_view, _isGrayscale, _clips.size(), _masks.size()}; }
    /// Also closes the clips and masks that were left open since, as by a fault.
    void Restore(const State& state);

    /// Paints the whole clip over.
    void Fill(Color color);
    /// A null texture is plain white. Quads that cannot show are dropped.
    void AddQuad(Texture* texture, const Quad& quad);
    void AddRect(Texture* texture, const Placement& placement, const Rect& rect, const UvRect& uv, Rgba tint);

    /// Groups what was added into batches. Call it once, before reading them.
    void Finish();

    Rgba Background() const { return _background; }
    /// In screen pixels, from back to front.
    std::span<const Quad> Quads() const { return _quads; }
    std::span<const Run> Runs() const { return _runs; }
    std::span<const Batch> Batches() const { return _batches; }
    int DrawCalls() const;
    /// The quads that show all or a part of `sprite`, from back to front.
    std::vector<Drawn> Find(const Sprite& sprite) const;

private:
    struct Mask {
        size_t firstRun = 0;
        bool isInverted = false;
        bool isShapeDone = false;
    };

    void Push(Texture* texture, const Quad& onScreen);
    void StartRun(Texture* texture, Batch::Kind kind);
    int BatchToJoin(int run, const Batch& wanted) const;

    Vec2 _size{};
    float _pixelScale = 1;
    Placement _view;
    bool _isGrayscale = false;
    Rgba _background;
    std::vector<Rect> _clips{Rect{}};
    std::vector<Mask> _masks;
    std::vector<Quad> _quads;
    std::vector<Run> _runs;
    std::vector<Batch> _wanted;  // for each run, the batch it would make on its own
    std::vector<Batch> _batches;
    bool _isRunOpen = false;
};
