/*
 * Runs a screen's set-up once and builds the error for a parameter that is absent or of the wrong
 * type.
 */
#include "ui/base/ui_screen.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"

void UIScreen::Initialize(UIParameter parameter) {
    // The flag goes up before the hooks run, so a nested call from `OnInit` returns at once.
    if (std::exchange(_initialized, true)) return;
    if (parameter.has_value()) _parameter = std::move(parameter);
    SetVisibilityState(VisibilityState::Hidden);
    BeginInit();
    OnInit();
}

void UIScreen::ThrowWrongParameter(const std::type_info& wanted) const {
    throw std::logic_error(fmt::format("{} needs a {} but was given {}", GetObject().Name(),
                                       FullTypeName(wanted),
                                       _parameter.has_value() ? FullTypeName(_parameter.type()) : "nothing"));
}
