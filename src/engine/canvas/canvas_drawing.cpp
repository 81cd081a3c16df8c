/*
 * Walks a branch depth first and adds each object's graphic to the draw list ahead of its
 * children. Tint, grey and the mask shape travel down in BranchState, while view, clip and mask
 * are set on the list between a Save and a Restore for each object. The shape of a mask may be a
 * branch of its own, which the same walk draws.
 */
#include "engine/canvas/canvas_drawing.h"

#include <algorithm>

#include "engine/canvas/canvas_node.h"
#include "engine/canvas/control.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/render/draw_list.h"

namespace {

constexpr float kPressedScale = 0.94f;
/// In screen pixels a side; it keeps a wide control from shrinking more than a button does.
constexpr float kDeepestPress = 8;

// Declared early because BeginMask and DrawBranch call each other.
void DrawBranch(DrawList& list, const CanvasNode& node, const BranchState& above);

Placement PlacementOf(const CanvasNode& node) {
    return Placement::Of(node.object.GetTransform().LocalToWorld());
}

void DrawGraphic(DrawList& list, const CanvasNode& node, const BranchState& state) {
    if (!node.graphic) return;
    list.SetGrayscale(state.isGray || node.graphic->IsGrayscale());
    Guarded(*node.graphic, [&] { node.graphic->Draw(list, PlacementOf(node), state.tint); });
}

void ShrinkView(DrawList& list, const RectTransform& pressed) {
    const Rect rect = pressed.WorldRect();
    const Rect onScreen = list.View().Bounds(rect);
    // A side of 100 pixels gets 0.94, as 1 - 16/100 is less; one of 400 gets 1 - 16/400 = 0.96 and
    // moves 8 pixels in at each end. The 1 guards against dividing by zero.
    const float scale =
        std::max(kPressedScale, 1 - 2 * kDeepestPress / std::max({onScreen.width, onScreen.height, 1.f}));
    // The offset of centre * (1 - scale) leaves the centre where it is, so the control shrinks
    // about its middle.
    list.SetView(list.View() * Placement::At(rect.Center() * (1 - scale), scale));
}

void BeginMask(DrawList& list, const CanvasNode& node) {
    list.BeginMask();
    // Without a shape only an inverted mask gets here; a plain one is a clip rectangle.
    if (const Ref<RectTransform> shape = node.mask->Shape(); !shape) {
        list.AddRect(nullptr, PlacementOf(node), node.rect->LocalRect(), {}, Tint(kWhite));
    } else if (shape.Get() == node.rect) {
        DrawGraphic(list, node, {});
    } else if (shape->GetObject().IsActiveInHierarchy() && shape->IsWithin(*node.rect)) {
        // The fresh state keeps the branch's fade and grey out of the mask. It also has no
        // maskShape, which would make the walk pass over the shape itself.
        DrawBranch(list, CanvasNode(*shape), {});
    }
    list.BeginMasked(node.mask->IsInverted());
}

void DrawBranch(DrawList& list, const CanvasNode& node, const BranchState& above) {
    const BranchState state = above.With(node);
    // Written as a negation so that an alpha that is not a number ends the branch too.
    if (state.isCanvasOff || !(state.tint.a > 0)) return;

    const DrawList::State before = list.Save();
    if (node.control && node.control->IsPressed() && node.control->Feedback() == ControlFeedback::Press) {
        ShrinkView(list, *node.rect);
    }
    // Comes after ShrinkView so that the clip shrinks along with a pressed control.
    if (node.ClipsToRect()) list.PushClip(list.View().Bounds(node.rect->WorldRect()));
    if (node.mask && (node.mask->Shape() || node.mask->IsInverted())) BeginMask(list, node);

    // A graphic that serves as the mask's shape has been drawn into the mask already and is not
    // shown again.
    if (state.maskShape != node.rect) DrawGraphic(list, node, state);
    ForEachChild(node, state, [&](const CanvasNode& child) { DrawBranch(list, child, state); });
    list.Restore(before);
}

}  // namespace

void DrawCanvasBranch(DrawList& list, const Transform& top) {
    // Starts from the parent's state, since DrawBranch adds that of `top` itself.
    DrawBranch(list, CanvasNode(top), BranchState::At(top.Parent().Get()));
}
