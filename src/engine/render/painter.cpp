/*
 * Replays a draw list's batches in order, turning list coordinates into target pixels with y
 * flipped. A mask diverts painting into off-screen layers, and its end batch combines them and
 * lays the result on what was being painted before. `_layersInUse` and `_openMasks` work as
 * stacks, so the batches that begin and end masks must nest. `_scale` and `_targetSize` are the
 * mapping in force, which a cut mask may change until it ends.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/texture.h"

using Kind = DrawList::Batch::Kind;

void Painter::Present(const DrawList& list) {
    Paint(list, nullptr);
    _gpu.Present();
}

Bitmap Painter::Capture(const DrawList& list) {
    // A list 101 wide at a pixel scale of 1.25 comes to 126.25 and gets 126 pixels.
    const std::unique_ptr<GpuTexture> target = _gpu.MakeTarget(glm::round(list.Size() * list.PixelScale()));
    Paint(list, target.get());
    Bitmap picture = _gpu.Read();
    _gpu.SetTarget(nullptr);
    return picture;
}

void Painter::Paint(const DrawList& list, GpuTexture* target) {
    _gpu.SetTarget(target);
    _target = target;
    _targetSize = _gpu.TargetSize();
    // Taken from the real target, not the pixel scale, so that rounding leaves no uncovered edge.
    _scale = _targetSize / list.Size();
    _layersInUse = 0;
    _layersNeeded = 0;
    _openMasks.clear();

    _gpu.Clear(list.Background());
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        switch (batch.kind) {
            case Kind::Quads: PaintQuads(list, batch); break;
            // The loop's own increment then moves on to the batch after the last one taken.
            case Kind::BeginMask: index = BeginMask(list, index); break;
            case Kind::BeginMasked: PushLayer(); break;
            case Kind::EndMask:
            case Kind::EndInvertedMask: ApplyMask(list, batch); break;
        }
    }
    // Each is as large as the window, and most frames use none.
    _layers.resize(_layersNeeded);
}

void Painter::PaintQuads(const DrawList& list, const DrawList::Batch& batch, Gpu::Blend blend) {
    const PixelRect clip = ToTarget(batch.clip);
    if (clip.width <= 0 || clip.height <= 0) return;

    _vertices.clear();
    // Runs form a chain that ends at a negative index; joined, they need one draw call.
    for (int index = batch.firstRun; index >= 0; index = list.Runs()[index].next) {
        const DrawList::Run& run = list.Runs()[index];
        for (const Quad& quad : list.Quads().subspan(run.firstQuad, run.quadCount)) {
            _vertices.insert(_vertices.end(), quad.begin(), quad.end());
        }
    }
    // Only the copies are moved, since a cut paints its shape batches later, under another
    // mapping.
    for (Vertex& vertex : _vertices) vertex.position = ToTarget(vertex.position);

    const GpuTexture* texture = batch.texture ? &batch.texture->On(_gpu) : nullptr;
    _gpu.SetClip(clip);
    _gpu.DrawQuads(texture, _vertices, blend);
}

// Looks ahead to the matching end to choose between two layers and a cut. With `BeginMask` at 4,
// quads at 5, `BeginMasked` at 6 and the inverted end at 8, the cut is 5 up to 6 and 5 is
// returned, so painting resumes at 6, which pushes the only layer.
size_t Painter::BeginMask(const DrawList& list, size_t index) {
    const std::span<const DrawList::Batch> batches = list.Batches();
    size_t masked = 0;  // its `BeginMasked`
    bool isOnlyQuads = true;
    bool isPlain = true;  // what it lets through is untextured
    int depth = 0;
    for (size_t at = index + 1; at < batches.size(); ++at) {
        const DrawList::Batch& batch = batches[at];
        if (batch.kind == Kind::BeginMask) ++depth;
        if (batch.kind == Kind::BeginMasked && depth == 0 && masked == 0) {
            masked = at;
            continue;
        }
        if (masked == 0 && batch.kind != Kind::Quads) isOnlyQuads = false;
        if (masked > 0 && (batch.kind == Kind::BeginMask || batch.texture)) isPlain = false;
        if (batch.kind != Kind::EndMask && batch.kind != Kind::EndInvertedMask) continue;
        // Ends of nested masks only lower the depth; the end met at depth 0 is this mask's own.
        if (depth-- > 0) continue;
        if (batch.kind != Kind::EndInvertedMask || !isOnlyQuads || masked == 0) break;
        _openMasks.push_back(Cut{index + 1, masked, _scale, _targetSize});
        // A plain colour loses nothing at half the pixels, and the cut's edge only softens.
        if (isPlain) {
            _targetSize = glm::max(glm::round(_targetSize / 2.f), Vec2(1));
            _scale = _targetSize / list.Size();
        }
        return masked - 1;
    }
    // The empty entry tells `ApplyMask` that the shape has a layer of its own to give back.
    _openMasks.push_back(std::nullopt);
    PushLayer();
    return index;
}

void Painter::PushLayer() {
    if (_layersInUse == _layers.size()) _layers.emplace_back();
    std::unique_ptr<GpuTexture>& layer = _layers[_layersInUse++];
    // A texture is kept from frame to frame while its size fits, so it still holds old pixels
    // until the clear below.
    if (!layer || Vec2(layer->Size()) != _targetSize) layer = _gpu.MakeTarget(_targetSize);
    _gpu.SetTarget(layer.get());
    _layersNeeded = std::max(_layersNeeded, _layersInUse);
    _gpu.Clear({});
}

void Painter::ApplyMask(const DrawList& list, const DrawList::Batch& batch) {
    const std::optional<Cut> cut = _openMasks.back();
    _openMasks.pop_back();
    // This only lowers the count. The texture lives until `Paint` trims the list, so the reference
    // stays good.
    const GpuTexture& content = *_layers.at(--_layersInUse);
    if (cut) {
        // The content layer is still the target and its mapping still holds, so the shape is
        // erased from it before both change back.
        for (size_t index = cut->first; index < cut->end; ++index)
            PaintQuads(list, list.Batches()[index], Gpu::Blend::Erase);
        _scale = cut->scale;
        _targetSize = cut->targetSize;
    } else {
        const GpuTexture& shape = *_layers.at(--_layersInUse);
        PaintLayer(shape, batch.clip, batch.kind == Kind::EndMask ? Gpu::Blend::Keep : Gpu::Blend::Erase);
    }
    _gpu.SetTarget(_layersInUse > 0 ? _layers[_layersInUse - 1].get() : _target);
    PaintLayer(content, batch.clip, Gpu::Blend::Over);
}

void Painter::PaintLayer(const GpuTexture& layer, const Rect& clip, Gpu::Blend blend) {
    const PixelRect area = ToTarget(clip);
    const auto corner = [&](int right, int down) {
        const Vec2 position(area.x + right * area.width, area.y + down * area.height);
        // Texture coordinates are shares of the target, so a half-size layer still lines up: x 320
        // of 1280 is 0.25, pixel 160 of 640.
        return Vertex{position, Tint(kWhite), position / _targetSize};
    };
    _gpu.SetClip(std::nullopt);
    _gpu.DrawQuads(&layer, Quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, blend);
}

PixelRect Painter::ToTarget(const Rect& onScreen) const {
    const auto snap = [&](Vec2 point) {
        return Vec2Int(glm::clamp(glm::round(ToTarget(point)), Vec2(0), _targetSize));
    };
    // Flipping y makes the upper corner the smaller row: at scale 1 on 100 by 100, (10, 20) to
    // (30, 50) becomes x 10, y 50, width 20, height 30. A rectangle wholly outside is clamped to
    // no width or height.
    const Vec2Int lowerLeft = snap(onScreen.Min()), upperRight = snap(onScreen.Max());
    return {lowerLeft.x, upperRight.y, upperRight.x - lowerLeft.x, lowerLeft.y - upperRight.y};
}
