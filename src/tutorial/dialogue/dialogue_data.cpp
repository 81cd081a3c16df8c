/*
 * Binds the members of the dialogue structs to field names, one `Describe` for each struct. All
 * fields here are optional, none required. The structs nest: a message holds up to two character
 * infos, and a frame sequence holds frames, whose options can lead through a multi-choice and its
 * items to further frame sequences.
 */
#include "tutorial/dialogue/dialogue_data.h"

// A default-built info already has the key "Hero", so an info that exists without a key of its own
// asks for that character, while an absent one hides the side.
void DialogueNPCInfo::Describe(Fields<DialogueNPCInfo>& fields) {
    fields.Optional("Npc", &DialogueNPCInfo::Npc);
    fields.Optional("NpcName", &DialogueNPCInfo::NpcName);
    fields.Optional("UseLocalizeKey", &DialogueNPCInfo::UseLocalizeKey);
    fields.Optional("Emotion", &DialogueNPCInfo::Emotion);
}

void DialogueMessage::Describe(Fields<DialogueMessage>& fields) {
    fields.Optional("NpcLeft", &DialogueMessage::NpcLeft);
    fields.Optional("NpcRight", &DialogueMessage::NpcRight);
    fields.Optional("SpeakingSide", &DialogueMessage::SpeakingSide);
    fields.Optional("Content", &DialogueMessage::Content);
    fields.Optional("UseLocalizeKey", &DialogueMessage::UseLocalizeKey);
    fields.Optional("CanQuickSpeak", &DialogueMessage::CanQuickSpeak);
    fields.Optional("CanSkip", &DialogueMessage::CanSkip);
}

void DialogueNPC::Describe(Fields<DialogueNPC>& fields) {
    fields.Optional("NpcName", &DialogueNPC::NpcName);
    fields.Optional("SlotIndex", &DialogueNPC::SlotIndex);
    fields.Optional("Emo", &DialogueNPC::Emo);
}

void DialogueListen::Describe(Fields<DialogueListen>& fields) {
    fields.Optional("LstNpcs", &DialogueListen::LstNpcs);
}

void DialogueInput::Describe(Fields<DialogueInput>& fields) {
    fields.Optional("InputType", &DialogueInput::InputType);
}

void DialogueOption::Describe(Fields<DialogueOption>& fields) {
    fields.Optional("Listen", &DialogueOption::Listen);
    // Held by pointer, since a choice contains items, frames and options again; null ends the
    // nesting.
    fields.Optional("MultiChoices", &DialogueOption::MultiChoices);
    fields.Optional("Input", &DialogueOption::Input);
}

void DialogueFrame::Describe(Fields<DialogueFrame>& fields) {
    fields.Optional("NpcTalk", &DialogueFrame::NpcTalk);
    fields.Optional("NpcDisplayName", &DialogueFrame::NpcDisplayName);
    fields.Optional("MessageType", &DialogueFrame::MessageType);
    fields.Optional("Message", &DialogueFrame::Message);
    fields.Optional("LocalizeKey", &DialogueFrame::LocalizeKey);
    fields.Optional("LstOptions", &DialogueFrame::LstOptions);
    // An optional list, so no sequence at all can be told from an empty one.
    fields.Optional("ActionSequence", &DialogueFrame::ActionSequence);
}

void DialogueFrameSequence::Describe(Fields<DialogueFrameSequence>& fields) {
    fields.Optional("LstFrames", &DialogueFrameSequence::LstFrames);
}

// `Parent` is left out. It is a weak pointer, so an item does not keep a choice alive through it.
void DialogueChoiceItem::Describe(Fields<DialogueChoiceItem>& fields) {
    fields.Optional("Message", &DialogueChoiceItem::Message);
    fields.Optional("LocalizeKey", &DialogueChoiceItem::LocalizeKey);
    fields.Optional("FrameSequence", &DialogueChoiceItem::FrameSequence);
}

void DialogueMultiChoice::Describe(Fields<DialogueMultiChoice>& fields) {
    fields.Optional("LstItems", &DialogueMultiChoice::LstItems);
    fields.Optional("IsRunning", &DialogueMultiChoice::IsRunning);
}
