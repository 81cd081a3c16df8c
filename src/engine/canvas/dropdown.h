// A control that opens a list of texts to choose one from.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/control.h"

class Button;
class Label;

class Dropdown : public Control {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the chosen index as far as the new list allows, without raising `OnChange`.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option, or -1 for none.
    int Value() const { return _value; }
    /// Kept between -1 and the last option.
    void SetValue(int index, Notify notify = Notify::Yes);

    bool IsOpen() const;
    void Open();
    /// Also happens when a finger comes down anywhere else.
    void Close();

    Event<int> OnChange;

private:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void HandleClick(const PointerEvent&) override;
    void CloseIfOutside(const PointerEvent& event);
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<SceneObject> _list;
    Ref<Button> _item;  // in the list, with a label in or on it; copied for each option
    std::vector<Ref<Button>> _items;
};
