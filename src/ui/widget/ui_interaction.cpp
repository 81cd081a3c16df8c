/*
 * Switches a list of controls together, and flips a toggle on a button's click. The list's owner
 * pushes its state to the controls only when `SetInteractable` runs, while the toggle itself holds
 * the state that `UIToggleButton` reads and writes.
 */
#include "ui/widget/ui_interaction.h"

#include <algorithm>

#include "engine/canvas/toggle.h"

void UIListSelectedInteraction::Describe(Fields<UIListSelectedInteraction>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstUISelectable", &UIListSelectedInteraction::_lstUISelectable);
    fields.Optional("_interactable", &UIListSelectedInteraction::_interactable);
    fields.Handler("SetInteractable", &UIListSelectedInteraction::SetInteractable);
}

void UIListSelectedInteraction::SetInteractable(bool interactable) {
    _interactable = interactable;
    for (const Ref<Control> control : _lstUISelectable) {
        if (control) control->SetInteractable(interactable);
    }
}

// Takes out the first match only, so a control added twice stays in once. One that is not listed
// changes nothing.
void UIListSelectedInteraction::RemoveSelectable(Ref<Control> control) {
    const auto found = std::ranges::find(_lstUISelectable, control);
    if (found != _lstUISelectable.end()) _lstUISelectable.erase(found);
}

void UIToggleButton::Describe(Fields<UIToggleButton>& fields) {
    fields.Base<Component>();
    fields.Required("_toggle", &UIToggleButton::_toggle);
    fields.Optional("_onClickChangeEvent", &UIToggleButton::_onClickChangeEvent);
    fields.Optional("_interaction", &UIToggleButton::_interaction);
    fields.Handler("OnButtonClick", &UIToggleButton::OnButtonClick);
}

bool UIToggleButton::Value() const {
    return _toggle->IsOn();
}

void UIToggleButton::SetValue(bool isOn) {
    _toggle->SetOn(isOn);
}

void UIToggleButton::OnButtonClick() {
    // Blocks clicks only; `SetValue` still works from code, and raises no event.
    if (!_interaction) return;
    SetValue(!Value());
    _onClickChangeEvent.Invoke(Value());
}
