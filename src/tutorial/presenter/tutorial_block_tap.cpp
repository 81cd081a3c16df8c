/*
 * Switches a blocking image on, and off again when the time is up or `Hide` is called.
 */
#include "tutorial/presenter/tutorial_block_tap.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "ui/utils/ui_wait.h"

void TutorialBlockTap::Describe(Fields<TutorialBlockTap>& fields) {
    fields.Base<Component>();
    fields.Required("_imgBlockTap", &TutorialBlockTap::_imgBlockTap);
}

Task<> TutorialBlockTap::Show(float duration) {
    if (_state == State::Shown) co_return;
    _imgBlockTap->GetObject().SetActive(true);
    _state = State::Shown;
    // The fraction is dropped: 2.7 waits 2 seconds, and 0.9 becomes 0.
    co_await WaitWholeMilliseconds(std::trunc(duration));
    Hide();
}

void TutorialBlockTap::Hide() {
    _imgBlockTap->GetObject().SetActive(false);
    _state = State::Hidden;
}
