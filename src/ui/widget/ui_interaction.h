// Components that operate other controls.
#pragma once

#include "engine/core/scene_object.h"

class Control;
class Toggle;

/// Makes a list of controls interactable, or not, all at once.
class UIListSelectedInteraction : public Component {
public:
    static void Describe(Fields<UIListSelectedInteraction>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// The control stays as it is until the next `SetInteractable`.
    void AddSelectable(Ref<Control> control) { _lstUISelectable.push_back(control); }
    void RemoveSelectable(Ref<Control> control);

private:
    std::vector<Ref<Control>> _lstUISelectable;
    bool _interactable = true;
};

/// Lets a button flip a toggle: bind its click to `OnButtonClick`.
class UIToggleButton : public Component {
public:
    using ClickEvent = Event<bool>;

    static void Describe(Fields<UIToggleButton>& fields);

    bool Value() const;
    void SetValue(bool isOn);
    bool Interaction() const { return _interaction; }
    void SetInteraction(bool interaction) { _interaction = interaction; }

    void OnButtonClick();

private:
    Ref<Toggle> _toggle;
    ClickEvent _onClickChangeEvent;  // only for clicks, with the new state
    bool _interaction = true;
};
