// The lines of a dialogue. Localisation keys are carried and not read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tutorial/script/script_action.h"

struct DialogueNPCInfo {
    static void Describe(Fields<DialogueNPCInfo>& fields);

    std::string Npc = "Hero";
    std::string NpcName = "Ranger";
    bool UseLocalizeKey = true;
    std::string Emotion;
};

/// One line of the dialogue box. A side without a character, or with an empty key, is hidden.
struct DialogueMessage {
    static void Describe(Fields<DialogueMessage>& fields);

    std::optional<DialogueNPCInfo> NpcLeft;
    std::optional<DialogueNPCInfo> NpcRight;
    bool SpeakingSide = false;  // true is the right
    std::string Content;
    bool UseLocalizeKey = true;
    bool CanQuickSpeak = true;
    bool CanSkip = false;
};

// The rest describe a dialogue that branches. Nothing in the game plays one.

struct DialogueMultiChoice;

struct DialogueNPC {
    static void Describe(Fields<DialogueNPC>& fields);

    std::string NpcName;
    int SlotIndex = 0;
    std::string Emo;
};

struct DialogueListen {
    static void Describe(Fields<DialogueListen>& fields);

    std::vector<DialogueNPC> LstNpcs;
};

struct DialogueInput {
    static void Describe(Fields<DialogueInput>& fields);

    std::string InputType;
};

struct DialogueOption {
    static void Describe(Fields<DialogueOption>& fields);

    DialogueListen Listen;
    std::shared_ptr<DialogueMultiChoice> MultiChoices;
    DialogueInput Input;
};

struct DialogueFrame {
    static void Describe(Fields<DialogueFrame>& fields);

    DialogueNPC NpcTalk;
    std::string NpcDisplayName;
    std::string MessageType;
    std::string Message;
    std::string LocalizeKey;
    std::vector<DialogueOption> LstOptions;
    std::optional<std::vector<ScriptActionJson>> ActionSequence;
};

struct DialogueFrameSequence {
    static void Describe(Fields<DialogueFrameSequence>& fields);

    std::vector<DialogueFrame> LstFrames;
};

struct DialogueChoiceItem {
    static void Describe(Fields<DialogueChoiceItem>& fields);

    std::string Message;
    std::string LocalizeKey;
    DialogueFrameSequence FrameSequence;
    std::weak_ptr<DialogueMultiChoice> Parent;  // set by whoever plays it; not stored
};

struct DialogueMultiChoice {
    static void Describe(Fields<DialogueMultiChoice>& fields);

    std::vector<DialogueChoiceItem> LstItems;
    bool IsRunning = false;
};
