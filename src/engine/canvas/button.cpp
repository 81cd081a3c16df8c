/*
 * Passes clicks on to OnClick while the control is usable.
 */
#include "engine/canvas/button.h"

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Control>();
    fields.Optional("OnClick", &Button::OnClick);
}

void Button::Click() {
    if (IsUsable()) OnClick.Invoke();
}
