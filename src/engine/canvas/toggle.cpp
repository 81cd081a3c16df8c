/*
 * Holds one flag and shows one of two objects for it; a click on a usable toggle goes through
 * SetOn, as a change from code does.
 */
#include "engine/canvas/toggle.h"

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Control>();
    fields.Optional("IsOn", &Toggle::_isOn);
    fields.Optional("OnLook", &Toggle::_onLook);
    fields.Optional("OffLook", &Toggle::_offLook);
    fields.Optional("OnChange", &Toggle::OnChange);
}

void Toggle::SetOn(bool isOn, Notify notify) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    // Comes before the event, so listeners find the looks already switched.
    ShowState();
    if (notify == Notify::Yes) OnChange.Invoke(isOn);
}

void Toggle::HandleClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_onLook) _onLook->SetActive(_isOn);
    if (_offLook) _offLook->SetActive(!_isOn);
}
