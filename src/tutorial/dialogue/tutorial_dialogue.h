// A box that types out lines one after another, and the step effect that opens it.
#pragma once

#include <functional>
#include <vector>

#include "tutorial/dialogue/dialogue_data.h"
#include "tutorial/step/tutorial_step.h"

class TutorialDialogueNPCManager;
class TutorialManager;
class TweenDoText;
class UIAnimationComponent;

/// Shows and hides the box's panels.
class TutorialDialogueAnim : public Component {
public:
    static void Describe(Fields<TutorialDialogueAnim>& fields);

    void Show();
    void Hide(bool instant);

private:
    Ref<RectTransform> _rTransMessageBg;  // not read
    std::vector<Ref<UIAnimationComponent>> _lstAnimComps;
    bool _hasHidden = false;  // a panel can be shown only after it has been hidden once
};

/// It stays open after its last line and after a skip, until `Hide`.
class TutorialDialogue : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Fields<TutorialDialogue>& fields);

    /// Without lines it completes at once and does not open.
    void Show(std::vector<DialogueMessage> messages, Callback onComplete = {}, Callback onSkip = {});
    /// The box's object goes off half a second later, also when `instant`.
    void Hide(bool instant);

    /// Shows the rest of the line at once.
    void OnBtnQuickSpeakClick();
    void OnBtnNextClick();
    void OnBtnSkipClick();

private:
    Task<> PlayLine();
    Routine SwitchOffSoon();

    Ref<TutorialManager> _manager;  // not read
    Ref<TweenDoText> _doTextMessage;
    Ref<SceneObject> _objBtnQuickSpeak;
    Ref<SceneObject> _objBtnNext;
    Ref<SceneObject> _objBtnSkip;
    Ref<UIAnimationComponent> _uiAnimArrowNext;
    Ref<TutorialDialogueNPCManager> _npcComp;
    Ref<TutorialDialogueAnim> _animComp;

    Callback _onComplete;
    Callback _onSkip;
    std::vector<DialogueMessage> _lstMessages;
    size_t _index = 0;
    Routine _closing;
};

/// Opens the box with its lines while the step is shown. It does not hold the step up.
class TutorialDialogueSetting : public TutorialStepSetting {
public:
    static void Describe(Fields<TutorialDialogueSetting>& fields);

    Task<> Show() override;
    Task<> Hide() override;

    Event<> OnComplete;
    Event<> OnSkip;

private:
    Ref<TutorialDialogue> _dialogue;
    std::vector<DialogueMessage> _lstMessages;
};
