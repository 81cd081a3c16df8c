// Covers the screen during a wait, with one of three looks.
#pragma once

#include "foundation/singleton/singleton.h"

class BexToggle;
class Label;
class Slider;

class UILoadingOverlay : public ManualSingletonMono<UILoadingOverlay> {
public:
    /// `Empty` only stops touches.
    NAMED_MEMBER_ENUM(Option, Empty, LoadingIcon, LoadingProcess);

    static void Describe(Fields<UILoadingOverlay>& fields);

    void Show(Option opt);
    void Hide();

private:
    void OnCreate() override;

    // One group.
    Ref<BexToggle> _bexTglEmpty;
    Ref<BexToggle> _bexTglLoadingIcon;
    Ref<BexToggle> _bexTglLoadingProcess;
    // The parts of the progress look, which the overlay itself leaves alone.
    Ref<Slider> _sliderProcess;
    Ref<Label> _txtProcess;
    Option _opt = Option::Empty;
};
