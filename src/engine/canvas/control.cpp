/*
 * Binds a control's settings by name, and works out afresh on each call whether it is usable, from
 * its own switch and its branch.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/canvas_node.h"

void Control::Describe(Fields<Control>& fields) {
    fields.Base<Component>();
    fields.Optional("Interactable", &Control::_interactable);
    fields.Optional("Feedback", &Control::_feedback);
    fields.Handler("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    return IsLive() && _interactable && BranchState::At(&GetTransform()).isInteractable;
}
