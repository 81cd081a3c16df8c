// Plays chains of tutorial steps, one step at a time. Which steps there are is up to the scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/task/task.h"
#include "foundation/singleton/singleton.h"

class TutorialSkip;
class TutorialStep;

/// Connects a scene's own code to the tutorial, for as long as it exists.
class TutorialBridge : public Component {
public:
    virtual void ExcuteWhenBeginStartScene() = 0;
    virtual void ExcuteWhenFinishLoadScene() = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class TutorialManager : public ManualSingletonMono<TutorialManager> {
public:
    static void Describe(Fields<TutorialManager>& fields);

    /// Plays that step and those it leads to. An unknown id ends the chain quietly, and so does the end
    /// of the scene that holds the running step. A second chain meanwhile is logged and dropped.
    Task<> Play(std::string startStep);

    /// The first step of that id; null for an empty or unknown one.
    Ref<TutorialStep> GetStep(std::string_view stepType) const;
    /// The manager outlives the scenes, so their steps join its list when they are created.
    void AddStep(Ref<TutorialStep> step);

    /// Null while no chain runs.
    Ref<TutorialStep> CurrentStep() const { return _currentStep; }
    void SetCurrentStep(Ref<TutorialStep> step) { _currentStep = step; }

    Ref<TutorialBridge> CurrentBridge() const { return _tutInScene; }
    void RegisterTutorialInScene(Ref<TutorialBridge> linker) { _tutInScene = linker; }
    /// Leaves any other bridge in place.
    void UnRegisterTutorialInScene(Ref<TutorialBridge> linker);

    void RegisterEvent(Event<std::string> onCompleteStep) { OnCompleteStep = std::move(onCompleteStep); }

    Ref<TutorialSkip> Skip;
    /// For a scene's own scripts to raise and hear; the manager only keeps it.
    Event<std::string> OnCompleteStep;
    std::vector<Ref<TutorialStep>> ListSteps;

protected:
    void OnCreate() override;

private:
    Ref<TutorialStep> _currentStep;
    Ref<TutorialBridge> _tutInScene;
};
