/*
 * Finds what lies under a screen point by walking each canvas's tree in drawing order and
 * reversing the result at the end. The walk carries the state of the branch down with it and
 * leaves out whole branches that are off, let fingers through or are masked away. Canvases seen by
 * cameras are walked before overlays, so overlays come first in the answer.
 */
#include "engine/canvas/hit_test.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_node.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace {

using Hits = std::vector<Ref<SceneObject>>;

// A placement that cannot be undone gives no local point, and then nothing is covered.
bool Covers(const RectTransform& rect, Vec2 worldPoint) {
    const std::optional<Vec2> point = Placement::Of(rect.LocalToWorld()).Unplace(worldPoint);
    return point && rect.LocalRect().Contains(*point);
}

bool GraphicsCover(const CanvasNode& node, Vec2 worldPoint) {
    bool covers = node.graphic && Covers(*node.rect, worldPoint);
    ForEachChild(node, {}, [&](const CanvasNode& child) { covers |= GraphicsCover(child, worldPoint); });
    return covers;
}

bool IsMaskedAway(const CanvasNode& node, Vec2 worldPoint) {
    // A scrolling node cuts off its branch at its own rectangle, whether or not it also has a
    // mask.
    if (node.scrolls && !Covers(*node.rect, worldPoint)) return true;
    if (!node.mask) return false;
    const RectTransform* shape = node.mask->Shape().Get();
    // An inactive shape covers nothing: a plain mask then hides its whole branch from fingers, and
    // an inverted one hides none of it.
    const bool isInShape = !shape || shape == node.rect ? Covers(*node.rect, worldPoint)
                                                        : shape->GetObject().IsActiveInHierarchy() &&
                                                              GraphicsCover(CanvasNode(*shape), worldPoint);
    // Inside a plain shape this compares true with false, so the point stays; inside an inverted
    // one both are true, and it is masked away.
    return isInShape == node.mask->IsInverted();
}

/// In the order of drawing.
void Collect(const CanvasNode& node, const BranchState& above, Vec2 worldPoint, Hits& hits) {
    const BranchState state = above.With(node);
    if (state.isCanvasOff || state.letsFingersThrough || IsMaskedAway(node, worldPoint)) return;
    // Missing this rectangle does not end the walk, since children may reach outside their parent.
    // A node without a touchable graphic still counts if it has a pointer handler.
    if (state.TakesFingers() && node.rect && Covers(*node.rect, worldPoint) &&
        ((node.graphic && node.graphic->IsTouchable()) || PointerRouter::HasHandler(node.object))) {
        hits.emplace_back(node.rect->GetObject());
    }
    ForEachChild(node, state, [&](const CanvasNode& child) { Collect(child, state, worldPoint, hits); });
}

void Collect(const Drawable& canvas, Vec2 worldPoint, Hits& hits) {
    const Transform& top = canvas.GetTransform();
    // The walk starts at the canvas, so what its parents impose has to be gathered first.
    Collect(CanvasNode(top), BranchState::At(top.Parent().Get()), worldPoint, hits);
}

}  // namespace

std::vector<Ref<SceneObject>> RaycastInterface(Vec2 screenPoint) {
    std::vector<const Drawable*> canvases;
    for (const Drawable* drawable : Rendering::Get().Order().Sort()) {
        if (&drawable->Type() == &ComponentType::Of<Canvas>()) canvases.push_back(drawable);
    }

    Hits hits;
    for (const Ref<Camera> camera : Rendering::Get().Cameras()) {
        if (!camera->ScreenRect().Contains(screenPoint)) continue;
        for (const Drawable* canvas : canvases) {
            if (canvas->IsSeenBy(*camera)) Collect(*canvas, camera->ScreenToWorldPoint(screenPoint), hits);
        }
    }
    for (const Drawable* canvas : canvases) {
        // An overlay's world coordinates are those of the screen, so the point needs no camera.
        if (canvas->IsOverlay()) Collect(*canvas, screenPoint, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}
