// The veil that dims the whole screen during a step.
#pragma once

#include "tutorial/presenter/fading_presenter.h"

class Image;

class TutorialOverlay : public FadingPresenter<TutorialOverlay> {
public:
    struct Param {
        /// From 0 to 1.
        float Alpha = 0;
        /// Whether the veil stops fingers.
        bool RayCast = false;
    };

    static void Describe(Fields<TutorialOverlay>& fields);

    Task<> Show(Param p, float delaySecond = 0);
    Task<> Hide();

private:
    Ref<Image> _imgOverlay;
};
