// What popups and views add to the show-and-hide machine: a parameter and a one-time initialisation.
#pragma once

#include <any>

#include "ui/base/ui_show_hide.h"

/// A screen's own `Param` record, by value; empty for none.
using UIParameter = std::any;

class UIScreen : public UIShowHide {
public:
    /// Null when there is none or it is of another type. Good until the next `Show`.
    template <class Param>
    Param* Parameter() {
        return std::any_cast<Param>(&_parameter);
    }

    /// The same for a screen that cannot do without: a miss throws, naming the screen and the type.
    template <class Param>
    Param& RequireParameter() {
        Param* parameter = Parameter<Param>();
        if (!parameter) ThrowWrongParameter(typeid(Param));
        return *parameter;
    }

    void SetParameter(UIParameter parameter) { _parameter = std::move(parameter); }

    /// Makes the screen hidden and ready to be shown. Only the first call counts.
    void Initialize(UIParameter parameter = {});
    bool IsInitialized() const { return _initialized; }

protected:
    /// Once, before the first show.
    virtual void OnInit() {}
    /// For a kind of screen, just before `OnInit`.
    virtual void BeginInit() {}

private:
    [[noreturn]] void ThrowWrongParameter(const std::type_info& wanted) const;

    UIParameter _parameter;
    bool _initialized = false;
};
