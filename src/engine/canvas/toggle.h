// A control that a click switches on and off.
#pragma once

#include "engine/canvas/control.h"

class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn, Notify notify = Notify::Yes);

    Event<bool> OnChange;

private:
    // SetOn ignores a state that is already set, so the first look has to be shown here.
    void OnCreate() override { ShowState(); }
    void HandleClick(const PointerEvent&) override;
    void ShowState();

    bool _isOn = false;
    // Either look may be null.
    Ref<SceneObject> _onLook;
    Ref<SceneObject> _offLook;
};
