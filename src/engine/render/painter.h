// Plays a finished draw list on the graphics device.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

class Painter {
public:
    /// `gpu` must outlive it.
    explicit Painter(Gpu& gpu) : _gpu(gpu) {}

    /// Paints `list` in the window and shows it.
    void Present(const DrawList& list);
    /// Paints `list` into a picture, as many pixels large as the list's size and pixel scale say.
    Bitmap Capture(const DrawList& list);

private:
    /// Shape batches of an inverted mask that are cut straight out of what it lets through, and the
    /// mapping onto the target that it was opened on.
    struct Cut {
        size_t first = 0;
        size_t end = 0;
        Vec2 scale{1};
        Vec2 targetSize{};
    };

    void Paint(const DrawList& list, GpuTexture* target);
    void PaintQuads(const DrawList& list, const DrawList::Batch& batch, Gpu::Blend blend = Gpu::Blend::Over);
    /// Opens the mask whose `BeginMask` is at `index`, and gives the index of the last batch that it took.
    size_t BeginMask(const DrawList& list, size_t index);
    void PushLayer();
    void ApplyMask(const DrawList& list, const DrawList::Batch& batch);
    void PaintLayer(const GpuTexture& layer, const Rect& clip, Gpu::Blend blend);
    Vec2 ToTarget(Vec2 onScreen) const {
        return {onScreen.x * _scale.x, _targetSize.y - onScreen.y * _scale.y};
    }
    PixelRect ToTarget(const Rect& onScreen) const;

    Gpu& _gpu;
    GpuTexture* _target = nullptr;
    Vec2 _targetSize{};
    Vec2 _scale{1};
    /// Off-screen pictures: an open mask uses one for its shape and the next for what it lets through. An
    /// inverted mask whose shape is only quads needs just the second, since a quad can erase where it lies,
    /// and at half the size when what it lets through is a plain colour.
    std::vector<std::unique_ptr<GpuTexture>> _layers;
    std::vector<std::optional<Cut>> _openMasks;
    size_t _layersInUse = 0;
    size_t _layersNeeded = 0;  // by the list being painted
    std::vector<Vertex> _vertices;
};
