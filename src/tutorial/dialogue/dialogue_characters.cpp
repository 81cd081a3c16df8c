/*
 * Puts characters on the two sides of a dialogue. `TutorialDialogueNPCManager::Setup` hands both
 * sides to `SetupSide`, which hides a side that has nobody and otherwise passes on the key, name,
 * emotion and whether it talks. The side takes away its old character, finds the new one by key in
 * its own list and has it move itself under the side's container. Both sides may list the same
 * character, so the `_npc` of one side can sit under the other.
 */
#include "tutorial/dialogue/dialogue_characters.h"

#include <algorithm>

#include "engine/animation/state_player.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "tutorial/step/tutorial_manager.h"

namespace {

// `info` comes by value, so the coroutine keeps its own copy while it waits; `side` is a reference
// and must outlive the task.
Task<> SetupSide(TutorialDialogueNPCPosition& side, std::optional<DialogueNPCInfo> info, bool isTalking) {
    if (!info || info->Npc.empty()) co_return side.Hide();
    co_await side.Setup(info->Npc, info->NpcName, info->Emotion, isTalking);
}

}  // namespace

void TutorialDialogueNPC::Describe(Fields<TutorialDialogueNPC>& fields) {
    fields.Required("_key", &TutorialDialogueNPC::_key);
    fields.Optional("_animator", &TutorialDialogueNPC::_animator);
    fields.Optional("_lstImgs", &TutorialDialogueNPC::_lstImgs);
    fields.Optional("_talkingScale", &TutorialDialogueNPC::_talkingScale);
    fields.Optional("_talkingColor", &TutorialDialogueNPC::_talkingColor);
    fields.Optional("_noTalkingScale", &TutorialDialogueNPC::_noTalkingScale);
    fields.Optional("_noTalkingColor", &TutorialDialogueNPC::_noTalkingColor);
}

void TutorialDialogueNPC::Show(Ref<Transform> parent, const std::string& emotion, bool isSpeaking) {
    GetObject().SetActive(true);
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition(Vec3(0));
    // An empty emotion leaves the animator as it is.
    if (_animator && !emotion.empty()) _animator->Play(emotion);
    // x and y scale together and z stays 1: with the defaults a listener gets (0.7, 0.7, 1).
    GetTransform().SetLocalScale({Vec2(isSpeaking ? _talkingScale : _noTalkingScale), 1});
    for (const Ref<Image> image : _lstImgs) image->SetColor(isSpeaking ? _talkingColor : _noTalkingColor);
}

void TutorialDialogueNPCPosition::Describe(Fields<TutorialDialogueNPCPosition>& fields) {
    fields.Required("_transContainer", &TutorialDialogueNPCPosition::_transContainer);
    fields.Optional("_lstNpcs", &TutorialDialogueNPCPosition::_lstNpcs);
    fields.Required("_objNpcName", &TutorialDialogueNPCPosition::_objNpcName);
    fields.Required("_txtNpcName", &TutorialDialogueNPCPosition::_txtNpcName);
    fields.Optional("_npc", &TutorialDialogueNPCPosition::_npc);
}

Task<> TutorialDialogueNPCPosition::Setup(std::string npcKey, std::string npcName, std::string emotion,
                                          bool isTalking) {
    GetObject().SetActive(true);
    _npcKey = std::move(npcKey);
    _txtNpcName->SetText(std::move(npcName));
    _objNpcName->SetActive(isTalking);

    // Runs before the lookup, so an unknown key leaves `_npc` null instead of the previous
    // character.
    HideCharacter();
    const auto npc = std::ranges::find_if(_lstNpcs, [this](auto other) { return other->Key() == _npcKey; });
    if (npc == _lstNpcs.end()) co_return;
    _npc = *npc;
    _npc->Show(_transContainer, emotion, isTalking);
}

void TutorialDialogueNPCPosition::Hide() {
    HideCharacter();
    _objNpcName->SetActive(false);
    GetObject().SetActive(false);
}

// When the left side has taken a character that the right still holds, the right finds it outside
// its own transform and just lets go of it, so the character stays visible on the left.
void TutorialDialogueNPCPosition::HideCharacter() {
    // A character that both sides list may have gone over to the other.
    if (_npc && _npc->GetTransform().IsWithin(GetTransform())) _npc->Hide();
    _npc = nullptr;
}

void TutorialDialogueNPCManager::Describe(Fields<TutorialDialogueNPCManager>& fields) {
    fields.Optional("_manager", &TutorialDialogueNPCManager::_manager);
    fields.Required("_npcLeft", &TutorialDialogueNPCManager::_npcLeft);
    fields.Required("_npcRight", &TutorialDialogueNPCManager::_npcRight);
}

Task<> TutorialDialogueNPCManager::Setup(std::optional<DialogueNPCInfo> left,
                                         std::optional<DialogueNPCInfo> right, bool speakingSide) {
    // The flag goes negated to the left, so the two sides do not both talk.
    return WhenAll({SetupSide(*_npcLeft, std::move(left), !speakingSide),
                    SetupSide(*_npcRight, std::move(right), speakingSide)});
}

void TutorialDialogueNPCManager::HideAll() {
    _npcLeft->Hide();
    _npcRight->Hide();
}
