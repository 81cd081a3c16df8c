/*
 * Places the skip button and, on a click, skips whichever step is current at that moment. The
 * button keeps no step of its own.
 */
#include "tutorial/presenter/tutorial_skip.h"

#include "engine/task/waits.h"
#include "foundation/layout/rect_transform_utils.h"
#include "tutorial/step/tutorial_manager.h"
#include "tutorial/step/tutorial_step.h"

void TutorialSkip::Describe(Fields<TutorialSkip>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &TutorialSkip::_rTrans);
    fields.Optional("_inactiveAfterClick", &TutorialSkip::_inactiveAfterClick);
    fields.Handler("OnButtonClick", &TutorialSkip::OnButtonClick);
}

Task<> TutorialSkip::Show(Alignment alignment, Vec2 anchorPosition, int milisecondDelay,
                          bool inactiveAfterClick) {
    // Settings and position apply before the delay, so a button that is already visible moves at
    // once.
    _inactiveAfterClick = inactiveAfterClick;
    RectTransformUtils::SetAnchorCorner(*_rTrans, alignment);
    _rTrans->SetAnchoredPosition(anchorPosition);
    if (milisecondDelay > 0) co_await WaitMilliseconds(milisecondDelay);
    GetObject().SetActive(true);
}

void TutorialSkip::OnButtonClick() {
    const Ref<TutorialStep> step = TutorialManager::Instance()->CurrentStep();
    if (!step) return;
    // Hidden before `Skip`, so that it cannot undo a show that the skip may lead to.
    if (_inactiveAfterClick) Hide();
    step->Skip();
}
