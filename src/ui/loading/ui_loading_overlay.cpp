/*
 * Shows one of three looks over the screen, and starts out hidden.
 */
#include "ui/loading/ui_loading_overlay.h"

#include "engine/canvas/slider.h"
#include "engine/text/label.h"
#include "foundation/toggle/bex_toggle.h"

void UILoadingOverlay::Describe(Fields<UILoadingOverlay>& fields) {
    fields.Base<Component>();
    fields.Required("_bexTglEmpty", &UILoadingOverlay::_bexTglEmpty);
    fields.Required("_bexTglLoadingIcon", &UILoadingOverlay::_bexTglLoadingIcon);
    fields.Required("_bexTglLoadingProcess", &UILoadingOverlay::_bexTglLoadingProcess);
    fields.Optional("_sliderProcess", &UILoadingOverlay::_sliderProcess);
    fields.Optional("_txtProcess", &UILoadingOverlay::_txtProcess);
    fields.Handler("Show", &UILoadingOverlay::Show);
    fields.Handler("Hide", &UILoadingOverlay::Hide);
}

void UILoadingOverlay::OnCreate() {
    ManualSingletonMono::OnCreate();
    Hide();
}

void UILoadingOverlay::Show(Option opt) {
    _opt = opt;
    // Just the chosen look is told to show; the other two are not switched off here, which leaves
    // that to the group the three form.
    switch (_opt) {
        case Option::Empty: return _bexTglEmpty->Show();
        case Option::LoadingIcon: return _bexTglLoadingIcon->Show();
        case Option::LoadingProcess: return _bexTglLoadingProcess->Show();
    }
}

void UILoadingOverlay::Hide() {
    // Goes through all three without looking at `_opt`, so it does not matter which look was shown
    // last, or whether one was.
    for (const auto look : {_bexTglLoadingProcess, _bexTglLoadingIcon, _bexTglEmpty}) look->SetVisible(false);
}
