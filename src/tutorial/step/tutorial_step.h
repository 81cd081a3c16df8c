// One step of a tutorial, and the base of the effects that it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class BexToggle;

NAMED_ENUM(TutorialStepState, Showing, Shown, Hidding, Hiden);

using OnStageChangeEvent = Event<TutorialStepState>;

/// The step waits for the tasks of all its effects. An effect that should not hold it returns an ended one.
class TutorialStepSetting : public Component {
public:
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
};

/// Shows its root and its effects, and stays until something calls `Next`.
class TutorialStep : public Component {
public:
    static void Describe(Fields<TutorialStep>& fields);

    const std::string& Step() const { return _step; }
    /// Read when the step has hidden, so it may be changed while the step runs. Empty ends the chain.
    const std::string& NextStep() const { return _nextStep; }
    void SetNextStep(std::string id) { _nextStep = std::move(id); }
    TutorialStepState State() const { return _state; }

    /// Ends when the step has been shown and has hidden again.
    virtual Task<> Play();
    bool CanNext() const { return _state == TutorialStepState::Shown; }
    /// Begins to hide. A call that comes too early is not remembered.
    void Next();

    /// What the skip button does. A plain step cannot be skipped.
    virtual void Skip() {}
    void Setup() {}

    /// `State` is the new one by then.
    OnStageChangeEvent OnStateChange;

protected:
    void OnCreate() override;
    /// The presenters outlive the scene, so a step that ends with it still hides its effects.
    void OnDestroy() override;

    virtual Task<> Show();
    virtual Task<> Hide();

private:
    void Enter(TutorialStepState state);
    /// Starts all of them, in order, before waiting for any.
    Task<> RunSettings(Task<> (TutorialStepSetting::*operation)());

    std::string _step;
    std::string _nextStep;
    Ref<BexToggle> _bexToggle;
    std::vector<Ref<TutorialStepSetting>> _listSettings;
    TutorialStepState _state = TutorialStepState::Hiden;
};
