// The two characters beside the dialogue box: the speaker large and bright, the other small and dim.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tutorial/dialogue/dialogue_data.h"

class Image;
class Label;
class StatePlayer;
class TutorialManager;

class TutorialDialogueNPC : public Component {
public:
    static void Describe(Fields<TutorialDialogueNPC>& fields);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    void Show(Ref<Transform> parent, const std::string& emotion, bool isSpeaking);
    void Hide() { GetObject().SetActive(false); }

private:
    std::string _key;
    Ref<StatePlayer> _animator;  // has a state for each emotion
    std::vector<Ref<Image>> _lstImgs;
    float _talkingScale = 1;
    Color _talkingColor = kWhite;
    float _noTalkingScale = 0.7f;
    Color _noTalkingColor{0.5f, 0.5f, 0.5f, 1};
};

/// One side. It shows one of its characters at a time, and its name plate while that one talks.
class TutorialDialogueNPCPosition : public Component {
public:
    static void Describe(Fields<TutorialDialogueNPCPosition>& fields);

    const std::string& NpcKey() const { return _npcKey; }

    /// Ends at once. An unknown key shows nobody.
    Task<> Setup(std::string npcKey, std::string npcName, std::string emotion, bool isTalking);
    void Hide();

private:
    void HideCharacter();

    Ref<Transform> _transContainer;
    std::vector<Ref<TutorialDialogueNPC>> _lstNpcs;
    Ref<SceneObject> _objNpcName;
    Ref<Label> _txtNpcName;
    std::string _npcKey;
    Ref<TutorialDialogueNPC> _npc;  // the one that is shown
};

class TutorialDialogueNPCManager : public Component {
public:
    static void Describe(Fields<TutorialDialogueNPCManager>& fields);

    /// `speakingSide` is true for the right.
    virtual Task<> Setup(std::optional<DialogueNPCInfo> left, std::optional<DialogueNPCInfo> right,
                         bool speakingSide);
    void HideAll();

private:
    Ref<TutorialManager> _manager;  // not read
    Ref<TutorialDialogueNPCPosition> _npcLeft;
    Ref<TutorialDialogueNPCPosition> _npcRight;
};
