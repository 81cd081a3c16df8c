/*
 * Plays a list of lines in a box, one at a time. `TutorialDialogueSetting::Show` passes its lines
 * and two callbacks to `TutorialDialogue::Show`, which stores them and starts `PlayLine` for the
 * line at `_index`. The next button comes on when the line has been typed, and a press moves
 * `_index` on or, after the last line, reports completion. `_closing` is both the timer that
 * switches the box off and the sign that it is closing.
 */
#include "tutorial/dialogue/tutorial_dialogue.h"

#include "tutorial/dialogue/dialogue_characters.h"
#include "tutorial/step/tutorial_manager.h"
#include "ui/animation/ui_animation_component.h"
#include "ui/effect/tween_do_text.h"

namespace {

// A fixed time for the panels to animate out before the box's object goes off; it is not taken
// from their animations.
constexpr float kClosingSeconds = 0.5f;

/// By value, since the call may open another dialogue and so replace the callback.
void Call(TutorialDialogue::Callback callback) {
    if (callback) callback();
}

}  // namespace

void TutorialDialogueAnim::Describe(Fields<TutorialDialogueAnim>& fields) {
    fields.Optional("_rTransMessageBg", &TutorialDialogueAnim::_rTransMessageBg);
    fields.Optional("_lstAnimComps", &TutorialDialogueAnim::_lstAnimComps);
}

void TutorialDialogueAnim::Show() {
    if (!_hasHidden) Hide(true);
    for (const Ref<UIAnimationComponent> panel : _lstAnimComps) panel->Show();
}

void TutorialDialogueAnim::Hide(bool instant) {
    _hasHidden = true;
    for (const Ref<UIAnimationComponent> panel : _lstAnimComps) {
        const VisibilityState state = panel->GetVisibilityState();
        // Panels in other states are left alone, so a second call does not start their hiding
        // again.
        if (state == VisibilityState::Showing || state == VisibilityState::Shown) panel->Hide(instant);
    }
}

void TutorialDialogue::Describe(Fields<TutorialDialogue>& fields) {
    fields.Optional("_manager", &TutorialDialogue::_manager);
    fields.Required("_doTextMessage", &TutorialDialogue::_doTextMessage);
    fields.Required("_objBtnQuickSpeak", &TutorialDialogue::_objBtnQuickSpeak);
    fields.Required("_objBtnNext", &TutorialDialogue::_objBtnNext);
    fields.Required("_objBtnSkip", &TutorialDialogue::_objBtnSkip);
    fields.Required("_uiAnimArrowNext", &TutorialDialogue::_uiAnimArrowNext);
    fields.Required("_npcComp", &TutorialDialogue::_npcComp);
    fields.Required("_animComp", &TutorialDialogue::_animComp);
    fields.Handler("OnBtnQuickSpeakClick", &TutorialDialogue::OnBtnQuickSpeakClick);
    fields.Handler("OnBtnNextClick", &TutorialDialogue::OnBtnNextClick);
    fields.Handler("OnBtnSkipClick", &TutorialDialogue::OnBtnSkipClick);
}

void TutorialDialogue::Show(std::vector<DialogueMessage> messages, Callback onComplete, Callback onSkip) {
    if (messages.empty()) return Call(std::move(onComplete));
    // A box opened again within the closing time would otherwise be switched off: hidden at 0 s
    // and shown at 0.3 s, it would go off at 0.5 s.
    _closing.Stop();
    _index = 0;
    _lstMessages = std::move(messages);
    _onComplete = std::move(onComplete);
    _onSkip = std::move(onSkip);
    GetObject().SetActive(true);
    _animComp->Show();
    PlayLine();
}

Task<> TutorialDialogue::PlayLine() {
    // A copy, since `Show` may replace the list while this waits for the characters.
    const DialogueMessage line = _lstMessages.at(_index);
    _uiAnimArrowNext->StopLoopAnimation();
    _objBtnNext->SetActive(false);
    _objBtnQuickSpeak->SetActive(line.CanQuickSpeak);
    _objBtnSkip->SetActive(line.CanSkip);
    co_await _npcComp->Setup(line.NpcLeft, line.NpcRight, line.SpeakingSide);
    _doTextMessage->Play(line.Content, 0, 0, [self = Ref(this)] {
        // `Hide` does not stop the typing, so a line can end while the box closes; the test keeps
        // the next button, which `Hide` switched off, from coming back.
        if (!self || self->_closing.IsRunning()) return;
        self->_objBtnNext->SetActive(true);
        self->_uiAnimArrowNext->StartLoopAnimation();
    });
}

void TutorialDialogue::Hide(bool instant) {
    _animComp->Hide(instant);
    _uiAnimArrowNext->StopLoopAnimation();
    for (const Ref<SceneObject> button : {_objBtnNext, _objBtnQuickSpeak, _objBtnSkip})
        button->SetActive(false);
    // A second `Hide` starts the wait over.
    _closing.Stop();
    _closing = SwitchOffSoon();
}

Routine TutorialDialogue::SwitchOffSoon() {
    co_await WaitSeconds(kClosingSeconds);
    GetObject().SetActive(false);
}

void TutorialDialogue::OnBtnQuickSpeakClick() {
    _doTextMessage->Stop();
}

void TutorialDialogue::OnBtnNextClick() {
    // With three lines the index goes 0, 1, 2; the third press makes it 3 and completes.
    if (++_index >= _lstMessages.size()) return Call(_onComplete);
    PlayLine();
}

void TutorialDialogue::OnBtnSkipClick() {
    Call(_onSkip);
}

void TutorialDialogueSetting::Describe(Fields<TutorialDialogueSetting>& fields) {
    fields.Required("_dialogue", &TutorialDialogueSetting::_dialogue);
    fields.Optional("_lstMessages", &TutorialDialogueSetting::_lstMessages);
    fields.Optional("OnComplete", &TutorialDialogueSetting::OnComplete);
    fields.Optional("OnSkip", &TutorialDialogueSetting::OnSkip);
}

Task<> TutorialDialogueSetting::Show() {
    // The box may outlive this step.
    const auto raise = [self = Ref(this)](Event<> TutorialDialogueSetting::* event) {
        // Does nothing once the step is gone. The member pointer picks the event, so both
        // callbacks share this test.
        return [self, event] {
            if (self) (*self.*event).Invoke();
        };
    };
    // The list is copied, so the step can be shown again with the same lines.
    _dialogue->Show(_lstMessages, raise(&TutorialDialogueSetting::OnComplete),
                    raise(&TutorialDialogueSetting::OnSkip));
    co_return;
}

Task<> TutorialDialogueSetting::Hide() {
    if (_dialogue) _dialogue->Hide(false);
    co_return;
}
