// Plays a finished draw list on the graphics device.
#pragma once

#include <memory>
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
    void Paint(const DrawList& list, GpuTexture* target);
    void PaintQuads(const DrawList& list, const DrawList::Batch& batch);
    void PushLayer();
    void ApplyMask(const DrawList::Batch& batch);
    void PaintLayer(const GpuTexture& layer, const Rect& clip, Gpu::Blend blend);
    Vec2 ToTarget(Vec2 onScreen) const {
        return {onScreen.x * _scale.x, _targetSize.y - onScreen.y * _scale.y};
    }
    PixelRect ToTarget(const Rect& onScreen) const;

    Gpu& _gpu;
    GpuTexture* _target = nullptr;
    Vec2 _targetSize{};
    Vec2 _scale{1};
    /// Off-screen pictures: an open mask uses one for its shape and the next for what it lets through.
    std::vector<std::unique_ptr<GpuTexture>> _layers;
    size_t _layersInUse = 0;
    size_t _layersNeeded = 0;  // by the list being painted
    std::vector<Vertex> _vertices;
};
