#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/texture.h"

using Kind = DrawList::Batch::Kind;

void Painter::Present(const DrawList& list) {
    Paint(list, nullptr);
    _gpu.Present();
}

Bitmap Painter::Capture(const DrawList& list) {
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
    _scale = _targetSize / list.Size();
    _layersInUse = 0;
    _layersNeeded = 0;
    if (!_layers.empty() && _layers.front()->Size() != _gpu.TargetSize()) _layers.clear();

    _gpu.Clear(list.Background());
    for (const DrawList::Batch& batch : list.Batches()) {
        switch (batch.kind) {
            case Kind::Quads: PaintQuads(list, batch); break;
            case Kind::BeginMask:
            case Kind::BeginMasked: PushLayer(); break;
            case Kind::EndMask:
            case Kind::EndInvertedMask: ApplyMask(batch); break;
        }
    }
    // Each is as large as the window, and most frames use none.
    _layers.resize(_layersNeeded);
}

void Painter::PaintQuads(const DrawList& list, const DrawList::Batch& batch) {
    const PixelRect clip = ToTarget(batch.clip);
    if (clip.width <= 0 || clip.height <= 0) return;

    _vertices.clear();
    for (int index = batch.firstRun; index >= 0; index = list.Runs()[index].next) {
        const DrawList::Run& run = list.Runs()[index];
        for (const Quad& quad : list.Quads().subspan(run.firstQuad, run.quadCount)) {
            _vertices.insert(_vertices.end(), quad.begin(), quad.end());
        }
    }
    for (Vertex& vertex : _vertices) vertex.position = ToTarget(vertex.position);

    const GpuTexture* texture = batch.texture ? &batch.texture->On(_gpu) : nullptr;
    _gpu.SetClip(clip);
    _gpu.DrawQuads(texture, _vertices);
}

void Painter::PushLayer() {
    if (_layersInUse == _layers.size()) _layers.push_back(_gpu.MakeTarget(_targetSize));
    _gpu.SetTarget(_layers[_layersInUse++].get());
    _layersNeeded = std::max(_layersNeeded, _layersInUse);
    _gpu.Clear({});
}

void Painter::ApplyMask(const DrawList::Batch& batch) {
    const GpuTexture& content = *_layers.at(--_layersInUse);
    const GpuTexture& shape = *_layers.at(--_layersInUse);
    PaintLayer(shape, batch.clip, batch.kind == Kind::EndMask ? Gpu::Blend::Keep : Gpu::Blend::Erase);
    _gpu.SetTarget(_layersInUse > 0 ? _layers[_layersInUse - 1].get() : _target);
    PaintLayer(content, batch.clip, Gpu::Blend::Over);
}

void Painter::PaintLayer(const GpuTexture& layer, const Rect& clip, Gpu::Blend blend) {
    const PixelRect area = ToTarget(clip);
    const auto corner = [&](int right, int down) {
        const Vec2 position(area.x + right * area.width, area.y + down * area.height);
        return Vertex{position, Tint(kWhite), position / _targetSize};
    };
    _gpu.SetClip(std::nullopt);
    _gpu.DrawQuads(&layer, Quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, blend);
}

PixelRect Painter::ToTarget(const Rect& onScreen) const {
    const auto snap = [&](Vec2 point) {
        return Vec2Int(glm::clamp(glm::round(ToTarget(point)), Vec2(0), _targetSize));
    };
    const Vec2Int lowerLeft = snap(onScreen.Min()), upperRight = snap(onScreen.Max());
    return {lowerLeft.x, upperRight.y, upperRight.x - lowerLeft.x, lowerLeft.y - upperRight.y};
}
