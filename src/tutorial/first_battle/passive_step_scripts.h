// Step scripts that give a template named handlers to bind, and leave advancing the step to its effects.
#pragma once

#include "tutorial/first_battle/step_scripts.h"

// Both handlers have empty bodies, so a template can bind them without either one calling `Next`.
// In `TutFirstBattleGuideToMound1`, by contrast, `OnSpawnPlant` does advance the step.
class TutFirstBattleGuideToMound2 : public TutorialStepScript {
public:
    static void Describe(Fields<TutFirstBattleGuideToMound2>& fields) {
        // Brings in the base's fields, so a template can set `_tutorialStep` on this script too.
        fields.Base<TutorialStepScript>();
        // A template binds by the quoted name, not by the C++ one, so renaming the method must
        // leave the string as it is.
        fields.Handler("OnStateChange", &TutFirstBattleGuideToMound2::OnStateChange);
        fields.Handler("OnSpawnPlant", &TutFirstBattleGuideToMound2::OnSpawnPlant);
    }

    // The state is unnamed because it is not read; the parameter keeps the same form as in the
    // scripts that act on it.
    void OnStateChange(TutorialStepState) {}
    void OnSpawnPlant() {}
};

// Neither a state change nor `OnBattleWon` moves the step on from here.
class TutFirstBattleWaitEndBattle : public TutorialStepScript {
public:
    static void Describe(Fields<TutFirstBattleWaitEndBattle>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnStateChange", &TutFirstBattleWaitEndBattle::OnStateChange);
        fields.Handler("OnBattleWon", &TutFirstBattleWaitEndBattle::OnBattleWon);
    }

    void OnStateChange(TutorialStepState) {}
    void OnBattleWon() {}
};

// Offers the click alone: with no `OnStateChange` registered, a template has no such name to bind
// on this script.
class TutFirstBattleStartWave : public TutorialStepScript {
public:
    static void Describe(Fields<TutFirstBattleStartWave>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnStartWaveClick", &TutFirstBattleStartWave::OnBtnStartWaveClick);
    }

    void OnBtnStartWaveClick() {}
};

// Spelled this way in the type's name, which has to match wherever the type is named.
class TutPantTabUpgrade : public TutorialStepScript {
public:
    static void Describe(Fields<TutPantTabUpgrade>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnUpgradeClick", &TutPantTabUpgrade::OnBtnUpgradeClick);
    }

    void OnBtnUpgradeClick() {}
};

// Differs from `TutPlantTabMenu` by one letter. They are separate types with the same handler
// name, so check which one a template uses before changing either.
class TutPlantTapMenu : public TutorialStepScript {
public:
    static void Describe(Fields<TutPlantTapMenu>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnMenuClick", &TutPlantTapMenu::OnBtnMenuClick);
    }

    void OnBtnMenuClick() {}
};

class TutPlantTabMenu : public TutorialStepScript {
public:
    static void Describe(Fields<TutPlantTabMenu>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnMenuClick", &TutPlantTabMenu::OnBtnMenuClick);
    }

    void OnBtnMenuClick() {}
};

// Adds no handlers; it inherits `_tutorialStep` and the lookup in `OnCreate`.
class TutPlantTapClose : public TutorialStepScript {};

class TutEquipTabAdventure : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTabAdventure>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnAdventureClick", &TutEquipTabAdventure::OnBtnAdventureClick);
    }

    // A call to `Next` here would come on top of the advance made by the step's effects.
    void OnBtnAdventureClick() {}
};

class TutEquipTapBattle : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTapBattle>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnBattleClick", &TutEquipTapBattle::OnBtnBattleClick);
    }

    void OnBtnBattleClick() {}
};

// From here on the handler names put `Tap` before the target, as in `OnBtnTapClose`, unlike
// `OnBtnBattleClick` above.
class TutEquipTapClose : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTapClose>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnTapClose", &TutEquipTapClose::OnBtnTapClose);
    }

    void OnBtnTapClose() {}
};

class TutEquipTapEquip : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTapEquip>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnTapEquip", &TutEquipTapEquip::OnBtnTapEquip);
    }

    void OnBtnTapEquip() {}
};

// Like its neighbours it ignores which object was tapped, since the handler takes no argument.
class TutEquipTapItem : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTapItem>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnTapItem", &TutEquipTapItem::OnBtnTapItem);
    }

    void OnBtnTapItem() {}
};

class TutEquipTapMenu : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTapMenu>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnTapMenu", &TutEquipTapMenu::OnBtnTapMenu);
    }

    void OnBtnTapMenu() {}
};

class TutEquipTapUpgrade : public TutorialStepScript {
public:
    static void Describe(Fields<TutEquipTapUpgrade>& fields) {
        fields.Base<TutorialStepScript>();
        fields.Handler("OnBtnTapUpgrade", &TutEquipTapUpgrade::OnBtnTapUpgrade);
    }

    // Empty on purpose of the binding: the name must exist even though the tap changes nothing
    // here.
    void OnBtnTapUpgrade() {}
};
