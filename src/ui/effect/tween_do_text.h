// Types a message into a label, character by character.
#pragma once

#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

class CanvasText;

/// How long `text` takes at `talkSpeed` seconds for each 16-bit unit, those of its markup included.
float TypingSeconds(std::string_view text, float talkSpeed, float minDuration);

class TweenDoText : public Component {
public:
    static void Describe(Fields<TweenDoText>& fields);

    /// `completeCb` runs once, at the end or at `Stop`; that of an earlier message is dropped. Without a
    /// message the typing under way goes on.
    void Play(std::optional<std::string> message, float delaySecond = 0, int loops = 0,
              Tween::Callback completeCb = {});
    /// Shows the whole message at once.
    void Stop();
    bool IsTweenerRunning() const { return _tweener.IsActive(); }

    Ref<CanvasText> Txt() const { return _txt; }
    float TalkSpeed() const { return _talkSpeed; }
    void SetTalkSpeed(float secondsPerCharacter) { _talkSpeed = secondsPerCharacter; }

private:
    void OnDisable() override { _tweener.Kill(); }

    void ReportEnd();

    Ref<CanvasText> _txt;
    float _talkSpeed = 0.04f;
    float _minDuration = 1.3f;
    Tween _tweener;
    std::string _message;
    Tween::Callback _completeCb;
};
