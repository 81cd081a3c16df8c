/*
 * Takes one step through Showing, Shown, Hidding and Hiden, and runs its effects at both ends.
 * `Play` shows the step and then only watches `_state`, while `Next` starts the hiding from
 * outside, so the state is what joins the two.
 */
#include "tutorial/step/tutorial_step.h"

#include "engine/task/waits.h"
#include "foundation/toggle/bex_toggle.h"
#include "tutorial/step/tutorial_manager.h"

void TutorialStep::Describe(Fields<TutorialStep>& fields) {
    fields.Base<Component>();
    fields.Required("_step", &TutorialStep::_step);
    fields.Optional("_nextStep", &TutorialStep::_nextStep);
    fields.Required("_bexToggle", &TutorialStep::_bexToggle);
    fields.Optional("_listSettings", &TutorialStep::_listSettings);
    fields.Optional("OnStateChange", &TutorialStep::OnStateChange);
    fields.Handler("Next", &TutorialStep::Next);
}

void TutorialStep::OnCreate() {
    if (TutorialManager::IsInstanceValid()) TutorialManager::Instance()->AddStep(this);
}

void TutorialStep::OnDestroy() {
    if (_state == TutorialStepState::Showing || CanNext()) RunSettings(&TutorialStepSetting::Hide);
}

Task<> TutorialStep::Play() {
    co_await Show();
    // At least a frame, so that a step which ends at once and follows itself cannot hang the game.
    co_await NextFrame();
    // `Show` has moved the state away from `Hiden` by now, so this ends only after a hide, even
    // one that finished during the frame above.
    co_await WaitUntil([this] { return _state == TutorialStepState::Hiden; });
}

void TutorialStep::Next() {
    if (CanNext()) Hide();
}

Task<> TutorialStep::Show() {
    Enter(TutorialStepState::Showing);
    _bexToggle->Show();
    co_await RunSettings(&TutorialStepSetting::Show);
    Enter(TutorialStepState::Shown);
}

Task<> TutorialStep::Hide() {
    Enter(TutorialStepState::Hidding);
    co_await RunSettings(&TutorialStepSetting::Hide);
    // The root goes last, so that the effects are not cut off while they hide.
    _bexToggle->SetVisible(false);
    Enter(TutorialStepState::Hiden);
}

void TutorialStep::Enter(TutorialStepState state) {
    // Set before the event, so a handler of `Shown` can call `Next` at once and pass `CanNext`.
    _state = state;
    OnStateChange.Invoke(state);
}

// Not a coroutine itself: the loop has called the operation on the whole list before this returns,
// even for `OnDestroy`, which drops the task.
Task<> TutorialStep::RunSettings(Task<> (TutorialStepSetting::*operation)()) {
    std::vector<TaskHandle> tasks;
    for (const Ref<TutorialStepSetting> setting : _listSettings) tasks.push_back(((*setting).*operation)());
    return WhenAll(std::move(tasks));
}
