/*
 * Types a message into a label over a time that grows with its length, and reports the end once,
 * whether the typing runs out or is stopped.
 */
#include "ui/effect/tween_do_text.h"

#include <algorithm>

#include "engine/canvas/canvas_text.h"
#include "foundation/utils/utf8.h"

// A character of four UTF-8 bytes counts as two units, any other as one. At 0.04 seconds a unit,
// 50 plain letters take 2 seconds; 10 would take 0.4 and are raised to a minimum of 1.3.
float TypingSeconds(std::string_view text, float talkSpeed, float minDuration) {
    int units = 0;
    for (const std::string_view character : Utf8::Characters(text)) units += character.size() == 4 ? 2 : 1;
    return std::max(talkSpeed * static_cast<float>(units), minDuration);
}

void TweenDoText::Describe(Fields<TweenDoText>& fields) {
    fields.Base<Component>();
    fields.Required("_txt", &TweenDoText::_txt);
    fields.Optional("_talkSpeed", &TweenDoText::_talkSpeed);
    fields.Optional("_minDuration", &TweenDoText::_minDuration);
    fields.Handler("Stop", &TweenDoText::Stop);
}

void TweenDoText::Play(std::optional<std::string> message, float delaySecond, int loops,
                       Tween::Callback completeCb) {
    _message = message.value_or("");
    if (!message) return;
    _completeCb = std::move(completeCb);
    _tweener.Kill();
    _txt->SetText("");
    _tweener = Tweens::Typewriter(_txt, _message, TypingSeconds(_message, _talkSpeed, _minDuration))
                   .WithEase(Ease::Linear)
                   .After(delaySecond)
                   .Looping(loops)
                   .WhenComplete([this] { ReportEnd(); });
}

void TweenDoText::Stop() {
    _tweener.Kill();
    // The text is set before the end is reported, because the callback may call `Play`, which
    // clears the label for its own message.
    _txt->SetText(_message);
    ReportEnd();
}

void TweenDoText::ReportEnd() {
    // Taken first, since it may play the next message.
    if (const Tween::Callback callback = std::exchange(_completeCb, {})) callback();
}
