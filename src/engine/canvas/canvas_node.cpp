/*
 * Reduces an object to the components a canvas cares about, and gathers what it takes from those
 * above it. CanvasNode sorts components by role, BranchState::With folds one node into the state
 * from above, and At builds the state of any transform by doing so from the top down.
 */
#include "engine/canvas/canvas_node.h"

#include <unordered_map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/grayscale_effect.h"

namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

enum class Role { None, Canvas, Raycaster, Group, Control, Mask, Graphic, Scroll };

Role Classify(const Component& component) {
    if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
    if (dynamic_cast<const CanvasRaycaster*>(&component)) return Role::Raycaster;
    if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
    if (dynamic_cast<const Control*>(&component)) return Role::Control;
    if (dynamic_cast<const Mask*>(&component)) return Role::Mask;
    if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
    if (dynamic_cast<const ScrollView*>(&component)) return Role::Scroll;
    return Role::None;
}

/// Remembered by class: seven casts for every component in every frame would cost more than drawing.
Role RoleOf(const Component& component) {
    static std::unordered_map<const ComponentType*, Role> roles;
    // The key is an address, so this relies on Type() giving the same object for every component
    // of a class.
    const auto [entry, isNew] = roles.try_emplace(&component.Type());
    if (isNew) entry->second = Classify(component);
    return entry->second;
}

}  // namespace

CanvasNode::CanvasNode(const Transform& transform)
    : object(transform.GetObject()), rect(object.GetTransform().AsRect()) {
    // Without a rectangle all roles stay null, and With takes nothing from the object but its
    // grayscale.
    if (!rect) return;
    for (const auto& owned : std::span(object.Components()).subspan(1)) {
        Component* component = owned.get();
        const Role role = RoleOf(*component);
        // These two are taken ahead of the enabled test because With asks them for their switch
        // itself.
        if (role == Role::Canvas) canvas = static_cast<Canvas*>(component);
        if (role == Role::Raycaster) raycaster = static_cast<CanvasRaycaster*>(component);
        if (!component->IsEnabled()) continue;
        // Where several enabled components share a role, the last one counts.
        if (role == Role::Group) group = static_cast<CanvasGroup*>(component);
        if (role == Role::Control) control = static_cast<Control*>(component);
        if (role == Role::Mask) mask = static_cast<Mask*>(component);
        if (role == Role::Graphic) graphic = static_cast<Graphic*>(component);
        if (role == Role::Scroll) scrolls = true;
    }
}

bool CanvasNode::ClipsToRect() const {
    // A mask with a shape, or an inverted one, cannot be expressed as a clip rectangle and is left
    // to the mask drawing.
    return scrolls || (mask && !mask->Shape() && !mask->IsInverted());
}

bool CanvasNode::SortsItself() const {
    return canvas && canvas->OverridesSorting();
}

BranchState BranchState::At(const Transform* transform) {
    // The parent's state comes first, so that nearer raycasters and mask shapes replace those
    // further up.
    return transform ? At(transform->Parent().Get()).With(CanvasNode(*transform)) : BranchState{};
}

BranchState BranchState::With(const CanvasNode& node) const {
    BranchState state = *this;
    // Once grey, a branch stays grey all the way down; nothing below can clear it.
    state.isGray |= GrayscaleEffect::IsOn(node.object);
    if (node.canvas) state.isCanvasOff |= !node.canvas->IsEnabled();
    // Assigned rather than combined, so an enabled raycaster makes its branch touchable again
    // below one that is switched off.
    if (node.raycaster) state.hasRaycaster = node.raycaster->IsEnabled();
    if (node.mask && node.mask->Shape()) state.maskShape = node.mask->Shape().Get();
    if (node.group) {
        // Nested groups multiply, so two of alpha 0.5 leave 0.25. The two switches only ever
        // tighten: a group further down cannot undo what one above has turned off.
        state.tint.a *= node.group->Alpha();
        state.letsFingersThrough |= !node.group->BlocksRaycasts();
        state.isInteractable &= node.group->Interactable();
    }
    // The state is handed to the children, so a control's labels and icons grey and darken along
    // with it.
    if (node.control && node.control->Feedback() == ControlFeedback::Press) {
        state.isGray |= !node.control->Interactable();
        if (node.control->IsPressed()) state.tint = state.tint * kPressedTint;
    }
    return state;
}
