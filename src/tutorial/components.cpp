/*
 * Registers the battle's components and then the tutorial's, grouped by purpose: steps, dialogue,
 * recording, presenters, effect settings and the scripts of single steps. The lists are written
 * out by hand, so a new component of these kinds has to be added to one of them.
 */
#include "tutorial/components.h"

#include "battle/components.h"
#include "tutorial/capture/cpi_building_setup.h"
#include "tutorial/dialogue/dialogue_characters.h"
#include "tutorial/dialogue/tutorial_dialogue.h"
#include "tutorial/effect/object_settings.h"
#include "tutorial/effect/presenter_settings.h"
#include "tutorial/first_battle/passive_step_scripts.h"
#include "tutorial/first_battle/tut_drag_building.h"
#include "tutorial/presenter/tutorial_block_tap.h"
#include "tutorial/presenter/tutorial_hand.h"
#include "tutorial/presenter/tutorial_overlay.h"
#include "tutorial/presenter/tutorial_skip.h"
#include "tutorial/presenter/tutorial_tip.h"
#include "tutorial/step/tutorial_manager.h"

void RegisterTutorialComponents() {
    // A caller that wants both sets makes only this one call.
    RegisterBattleComponents();
    RegisterComponents<TutorialManager, TutorialStep>();
    RegisterComponents<TutorialDialogue, TutorialDialogueAnim, TutorialDialogueNPC,
                       TutorialDialogueNPCManager, TutorialDialogueNPCPosition, TutorialDialogueSetting,
                       ScriptConnectWithCurrentScene>();
    // TD and Vel::CPI use the same class names for distinct types, so each set needs its own
    // entries, with the namespace written out. The CPIAction bases are abstract and cannot be
    // listed.
    RegisterComponents<TD::CPIActionMulti, TD::CPIBattlePause, TD::CPICamera, TD::CPIGrayScaleEffect,
                       CPIBuildingPlaceDelay, CPIBuildingSetup, SceneCPI, SceneCPI2>();
    // CPISetupSurvival and CPIUpgradeShelter add nothing to CPIEmptyAction, but each is a type of
    // its own and needs its entry.
    RegisterComponents<Vel::CPI::CPIActionMulti, Vel::CPI::CPIBattlePause, Vel::CPI::CPICamera,
                       Vel::CPI::CPIGrayScaleEffect, CPICameraAction, CPISetupSurvival, CPIUpgradeShelter>();
    RegisterComponents<TutorialHand, TutorialOverlay, TutorialTip, TutorialSkip, TutorialBlockTap>();
    RegisterComponents<TutorialFocusMaskSetting, TutorialHandMoveSetting, TutorialHandTouchSetting,
                       TutorialOverlaySetting, TutorialSkipSetting, TutorialTipSetting>();
    RegisterComponents<TutorialAutoNextSetting, TutorialDoTextSetting, TutorialFadeSetting,
                       TutorialOnOffObjectSetting, TutorialButtonSetting>();
    RegisterComponents<TutDragBuilding, TutFirstBattleOpenScene, TutFirstDragBuilding,
                       TutFirstBattleGuideToMound1, TutPlantTapItem>();
    // TutPlantTapMenu and TutPlantTabMenu differ by one letter and are two types; dropping one as
    // a duplicate would leave it unregistered.
    RegisterComponents<TutFirstBattleGuideToMound2, TutFirstBattleWaitEndBattle, TutFirstBattleStartWave,
                       TutPantTabUpgrade, TutPlantTapMenu, TutPlantTabMenu, TutPlantTapClose,
                       TutEquipTabAdventure, TutEquipTapBattle, TutEquipTapClose, TutEquipTapEquip,
                       TutEquipTapItem, TutEquipTapMenu, TutEquipTapUpgrade>();
}
