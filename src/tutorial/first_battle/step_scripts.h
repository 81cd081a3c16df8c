// Scripts that sit on a tutorial step, watch the game, and advance the step when its job is done.
// A template binds their handlers.
#pragma once

#include "tutorial/step/tutorial_step.h"

class Building;

class TutorialStepScript : public Component {
public:
    static void Describe(Fields<TutorialStepScript>& fields);

protected:
    void OnCreate() override;

    Ref<TutorialStep> _tutorialStep;  // that of the same object by default
};

/// Takes a new player from the home screen straight into the first battle.
class TutFirstBattleOpenScene : public TutorialStepScript {
public:
    static void Describe(Fields<TutFirstBattleOpenScene>& fields);

    Task<> OnStateChange(TutorialStepState state);
};

/// Advances with the first building that joins the map once the step has been shown for a moment.
class TutFirstDragBuilding : public TutorialStepScript {
public:
    static void Describe(Fields<TutFirstDragBuilding>& fields);

    Task<> OnStateChange(TutorialStepState state);
    void OnBuildingAdd(Ref<Building> building);
};

class TutFirstBattleGuideToMound1 : public TutorialStepScript {
public:
    static void Describe(Fields<TutFirstBattleGuideToMound1>& fields);

    void OnStateChange(TutorialStepState) {}
    void OnSpawnPlant() { _tutorialStep->Next(); }
};

class TutPlantTapItem : public TutorialStepScript {
public:
    static void Describe(Fields<TutPlantTapItem>& fields);

    void OnBtnItemClick() { _tutorialStep->Next(); }
};
