// A control that is clicked.
#pragma once

#include "engine/canvas/control.h"

class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// Raises `OnClick` if the button is usable.
    void Click();

    Event<> OnClick;

private:
    void HandleClick(const PointerEvent&) override { Click(); }
};
