/*
 * Shows and hides the veil through the shared `Fade`, so a new call replaces the one in progress.
 */
#include "tutorial/presenter/tutorial_overlay.h"

#include "engine/canvas/image.h"

void TutorialOverlay::Describe(Fields<TutorialOverlay>& fields) {
    fields.Base<Component>();
    fields.Required("_imgOverlay", &TutorialOverlay::_imgOverlay);
    fields.Optional("_durSecond", &TutorialOverlay::_durSecond);
}

Task<> TutorialOverlay::Show(Param p, float delaySecond) {
    return Fade(_imgOverlay, p.Alpha, delaySecond, [this, p] {
        GetObject().SetActive(true);
        _imgOverlay->SetTouchable(p.RayCast);
    });
}

Task<> TutorialOverlay::Hide() {
    // Switched off only once the fade is over; a `Show` in the meantime cancels this and keeps the
    // object on.
    return Fade(_imgOverlay, 0, 0, {}, [this] { GetObject().SetActive(false); });
}
