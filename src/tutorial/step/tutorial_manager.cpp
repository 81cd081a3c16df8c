/*
 * Runs a chain of steps by following the id that each finished step names. Steps add themselves to
 * the list, `Play` looks each one up by its id, and `_currentStep` both marks the chain as running
 * and holds its place in it.
 */
#include "tutorial/step/tutorial_manager.h"

#include <algorithm>

#include "tutorial/presenter/tutorial_skip.h"
#include "tutorial/step/tutorial_step.h"

void TutorialBridge::OnCreate() {
    if (const auto manager = TutorialManager::Instance()) manager->RegisterTutorialInScene(this);
}

void TutorialBridge::OnDestroy() {
    if (!TutorialManager::IsInstanceValid()) return;
    if (const auto manager = TutorialManager::Instance()) manager->UnRegisterTutorialInScene(this);
}

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
    fields.Base<Component>();
    fields.Optional("Skip", &TutorialManager::Skip);
    fields.Optional("ListSteps", &TutorialManager::ListSteps);
}

void TutorialManager::OnCreate() {
    ManualSingletonMono::OnCreate();
    if (Skip) Skip->Hide();
}

Task<> TutorialManager::Play(std::string startStep) {
    if (_currentStep) {
        Log::Error("CurrentStep is running");
        co_return;
    }
    _currentStep = GetStep(startStep);
    while (_currentStep) {
        co_await _currentStep->Play();
        // The step may have gone with its scene during the wait; the reference then tests as null
        // and the loop ends.
        if (_currentStep) _currentStep = GetStep(_currentStep->NextStep());
    }
}

Ref<TutorialStep> TutorialManager::GetStep(std::string_view stepType) const {
    if (stepType.empty()) return {};
    for (const Ref<TutorialStep> step : ListSteps) {
        if (step && step->Step() == stepType) return step;
    }
    return {};
}

void TutorialManager::AddStep(Ref<TutorialStep> step) {
    // References to steps of ended scenes drop out here, so the list does not grow from scene to
    // scene.
    std::erase_if(ListSteps, [](Ref<TutorialStep> listed) { return !listed; });
    if (std::ranges::find(ListSteps, step) == ListSteps.end()) ListSteps.push_back(step);
}

void TutorialManager::UnRegisterTutorialInScene(Ref<TutorialBridge> linker) {
    // A newer bridge may have registered before this one is destroyed, and it must stay.
    if (_tutInScene == linker) _tutInScene = nullptr;
}
