/*
 * Collects the quads of one picture and groups them into draw calls. After Reset, quads reach Push
 * in screen pixels; it drops those outside the clip and adds the rest to the open run or to a new
 * one. Changes of clip and mask steps close the run, so a run has one texture and one clip.
 * `_wanted` holds, at the same index as `_runs`, the batch each run would make alone, and Finish
 * joins these into `_batches`, which DrawCalls and Find read.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/render/texture.h"

namespace {

using Kind = DrawList::Batch::Kind;

/// How many earlier runs are searched for a batch to join. It bounds the cost of a hopeless case.
constexpr int kLookBack = 96;
constexpr float kFar = std::numeric_limits<float>::max();

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Clips that miss each other give an empty rect, not a negative one: 0 to 10 and 20 to 30 give
    // 20 to 20.
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// False for NaN, which keeps broken geometry out.
bool Overlap(Vec2 minA, Vec2 maxA, Vec2 minB, Vec2 maxB) {
    return minA.x < maxB.x && minB.x < maxA.x && minA.y < maxB.y && minB.y < maxA.y;
}

Vec2 MinOf(const Quad& q) {
    return glm::min(glm::min(q[0].position, q[1].position), glm::min(q[2].position, q[3].position));
}

Vec2 MaxOf(const Quad& q) {
    return glm::max(glm::max(q[0].position, q[1].position), glm::max(q[2].position, q[3].position));
}

}  // namespace

void DrawList::Reset(Vec2 size, float pixelScale) {
    _size = size;
    _pixelScale = pixelScale;
    _view = {};
    _isGrayscale = false;
    _background = Tint(kBlack);
    _clips.assign(1, {0, 0, size.x, size.y});
    _masks.clear();
    _quads.clear();
    _runs.clear();
    _wanted.clear();
    _batches.clear();
    _isRunOpen = false;
}

void DrawList::PushClip(const Rect& rect) {
    _clips.push_back(Intersection(Clip(), rect));
    _isRunOpen = false;
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
    _isRunOpen = false;
}

void DrawList::BeginMask() {
    StartRun(nullptr, Kind::BeginMask);
    // Taken after StartRun has added the marker, so this is the index of the first run of the
    // shape itself.
    _masks.push_back({_runs.size()});
}

void DrawList::BeginMasked(bool isInverted) {
    Mask& mask = _masks.at(_masks.size() - 1);
    mask.isInverted = isInverted;
    mask.isShapeDone = true;
    Vec2 min = _size, max{0};
    for (const Run& run : std::span(_runs).subspan(mask.firstRun)) {
        min = glm::min(min, run.min);
        max = glm::max(max, run.max);
    }
    // A plain mask shows nothing outside its shape, so the shape's box becomes a clip and Push can
    // drop quads beyond it. An inverted one shows what lies outside, so it repeats the current
    // clip; either way there is one clip for EndMask to pop.
    PushClip(isInverted ? Clip() : Rect::Between(min, max));
    StartRun(nullptr, Kind::BeginMasked);
}

void DrawList::EndMask() {
    // The step is recorded before PopClip, so it carries the same clip as its BeginMasked step.
    StartRun(nullptr, _masks.at(_masks.size() - 1).isInverted ? Kind::EndInvertedMask : Kind::EndMask);
    _masks.pop_back();
    PopClip();
}

// Masks close before clips, because each begun mask has pushed a clip that EndMask pops. One still
// in its shape is first taken through BeginMasked, to keep its steps complete.
void DrawList::Restore(const State& state) {
    while (_masks.size() > state.maskCount) {
        if (!_masks.back().isShapeDone) BeginMasked(false);
        EndMask();
    }
    while (_clips.size() > state.clipCount) PopClip();
    _view = state.view;
    _isGrayscale = state.isGrayscale;
}

void DrawList::Fill(Color color) {
    const Rgba tint = Tint(color);
    // With nothing drawn yet and the whole screen as clip, the colour becomes the background and
    // takes no quad.
    if (_runs.empty() && Clip() == _clips.front()) {
        _background = tint;
        return;
    }
    const Vec2 min = Clip().Min(), max = Clip().Max();
    // The clip is already in screen pixels, so this goes straight to Push and past the view.
    Push(nullptr,
         {{{min, tint, {}}, {{max.x, min.y}, tint, {}}, {max, tint, {}}, {{min.x, max.y}, tint, {}}}});
}

void DrawList::AddQuad(Texture* texture, const Quad& quad) {
    Quad onScreen = quad;
    for (Vertex& vertex : onScreen) {
        vertex.position = _view.Point(vertex.position);
        // The device refuses a whole batch for one coordinate that rounding has pushed outside.
        vertex.uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
    }
    Push(texture, onScreen);
}

void DrawList::AddRect(Texture* texture, const Placement& placement, const Rect& rect, const UvRect& uv,
                       Rgba tint) {
    // Tint multiplies the channels by alpha, so alpha 0 gives this empty tint with either blend.
    if (tint == Rgba{}) return;
    const Placement toScreen = _view * placement;
    // Left and right include the origin, bottom and top are mere offsets, so each corner's sum
    // counts the origin once.
    const Vec2 left = toScreen.origin + toScreen.xAxis * rect.x;
    const Vec2 right = toScreen.origin + toScreen.xAxis * (rect.x + rect.width);
    const Vec2 bottom = toScreen.yAxis * rect.y;
    const Vec2 top = toScreen.yAxis * (rect.y + rect.height);
    const Vec2 uvMin = glm::clamp(uv.min, 0.0f, 1.0f), uvMax = glm::clamp(uv.max, 0.0f, 1.0f);
    Push(texture, {{{left + bottom, tint, uvMin},
                    {right + bottom, tint, {uvMax.x, uvMin.y}},
                    {right + top, tint, uvMax},
                    {left + top, tint, {uvMin.x, uvMax.y}}}});
}

void DrawList::Push(Texture* texture, const Quad& onScreen) {
    const Vec2 min = MinOf(onScreen), max = MaxOf(onScreen);
    if (!Overlap(min, max, Clip().Min(), Clip().Max())) return;

    Quad& quad = _quads.emplace_back(onScreen);
    if (_isGrayscale) {
        if (texture) texture = &texture->Gray(quad);
        for (Vertex& vertex : quad) vertex.color = vertex.color.Gray();
    }
    // The gray texture is settled above, since the run must match the texture really drawn. While
    // no run is open `_wanted` may be empty, so that test comes first.
    if (!_isRunOpen || _wanted.back().texture.get() != texture) {
        StartRun(texture, Kind::Quads);
        _runs.back().firstQuad = static_cast<int>(_quads.size()) - 1;
    }
    Run& run = _runs.back();
    ++run.quadCount;
    run.min = glm::min(run.min, min);
    run.max = glm::max(run.max, max);
}

void DrawList::StartRun(Texture* texture, Kind kind) {
    // The box starts inside out, so the first quad sets it outright, and a mask step, which has no
    // quads, overlaps nothing.
    _runs.push_back({.min = Vec2(kFar), .max = Vec2(-kFar)});
    _wanted.push_back({kind, texture ? texture->shared_from_this() : nullptr, Clip()});
    _isRunOpen = kind == Kind::Quads;
}

// A run may move back into an earlier batch with its texture and clip, as long as it does not thereby
// slip under something that it overlaps. Labels on a row of buttons thus take two calls in all.
int DrawList::BatchToJoin(int run, const Batch& wanted) const {
    if (wanted.kind != Kind::Quads) return -1;

    int batch = static_cast<int>(_batches.size()) - 1;
    // The search goes from the newest batch back and stops at a mask step, so no run crosses one.
    // The budget is shared by all batches passed: 96 runs are compared, and the next one ends the
    // search.
    for (int budget = kLookBack; batch >= 0 && _batches[batch].kind == Kind::Quads; --batch) {
        // The batch found needs no overlap test, as the run is drawn after all that is in it. With
        // button, label, button, label, run 2 passes label run 1 if they are apart and joins batch
        // 0; run 3 joins batch 1.
        if (_batches[batch].texture == wanted.texture && _batches[batch].clip == wanted.clip) return batch;
        for (int other = _batches[batch].firstRun; other >= 0; other = _runs[other].next) {
            if (--budget < 0 || Overlap(_runs[run].min, _runs[run].max, _runs[other].min, _runs[other].max)) {
                return -1;
            }
        }
    }
    return -1;
}

// Chains the runs of a batch through `next` in the order they were added: if runs 0 and 2 share
// batch 0, run 0 points to 2. This moves the textures out of `_wanted`, which Push compares
// against, so add nothing more before Reset.
void DrawList::Finish() {
    for (int run = 0; run < static_cast<int>(_runs.size()); ++run) {
        int batch = BatchToJoin(run, _wanted[run]);
        if (batch < 0) {
            batch = static_cast<int>(_batches.size());
            _batches.emplace_back(std::move(_wanted[run])).firstRun = run;
        } else {
            _runs[_batches[batch].lastRun].next = run;
        }
        _batches[batch].lastRun = run;
        _runs[run].batch = batch;
    }
}

int DrawList::DrawCalls() const {
    int calls = 0;
    for (const Batch& batch : _batches) {
        if (batch.kind == Kind::Quads) calls += 1;
        // A mask with one batch of shape and one of content thus counts 1 + 1 + 2 = 4.
        if (batch.kind == Kind::EndMask || batch.kind == Kind::EndInvertedMask) calls += 2;
    }
    return calls;
}

std::vector<DrawList::Drawn> DrawList::Find(const Sprite& sprite) const {
    const Rect area =
        Rect::Between(glm::min(sprite.uv.min, sprite.uv.max), glm::max(sprite.uv.min, sprite.uv.max));
    std::vector<Drawn> found;
    for (const Run& run : _runs) {
        const Texture* texture = _batches.at(run.batch).texture.get();
        if (!texture) continue;
        for (int index = run.firstQuad; index < run.firstQuad + run.quadCount; ++index) {
            const Quad& quad = _quads[index];
            // Three corners do for a triangle too, and their mean lies inside the quad's part of
            // the texture, not on an edge shared with a neighbouring sprite.
            Vec2 uv = (quad[0].uv + quad[1].uv + quad[2].uv) / 3.0f;
            const auto graySource = texture->GraySource(uv);
            // A gray quad is traced back to its source texture and place there, so it is found by
            // the coloured sprite.
            if (graySource) uv = graySource->second;
            const Texture* source = graySource ? graySource->first.get() : texture;
            if (source != sprite.texture.get() || !area.Contains(uv)) continue;
            found.push_back(
                {index, Rect::Between(MinOf(quad), MaxOf(quad)), quad[0].color, graySource.has_value()});
        }
    }
    return found;
}
