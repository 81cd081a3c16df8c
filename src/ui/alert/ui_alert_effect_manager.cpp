/*
 * Shows one toast at a time and lets a newer one replace it. A request passes the throttle, ends
 * the current toast and goes through the queue to `Present`, which starts the fade-in and the
 * rise. The end of the rise calls `DisplayAlert`, `Hold` waits and starts the fade-out, and the
 * end of that returns the item to the pool. `_routine` is shared by the queue and the hold, so
 * whichever starts next takes the place of the other.
 */
#include "ui/alert/ui_alert_effect_manager.h"

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kThrottleSeconds = 1.5f;

Tween Fade(Ref<Graphic> graphic, float from, float to, float seconds, Ease ease) {
    graphic->SetAlpha(from);
    return Tweens::Alpha(graphic, to, seconds).WithEase(ease);
}

}  // namespace

void UIAlertItemWithEffect::Describe(Fields<UIAlertItemWithEffect>& fields) {
    fields.Base<UIAlertItemBase>();
    fields.Required("AlertBackground", &UIAlertItemWithEffect::AlertBackground);
    fields.Optional("MOVE_HEIGHT", &UIAlertItemWithEffect::MOVE_HEIGHT);
}

void UIAlertItemWithEffect::ShowFadeIn(float alertTimeShow, float startPositionY, AlertType type,
                                       const std::vector<AlertEntry>& data) {
    // There is a single label, so with several texts the last one stays. Sprites and empty texts
    // are passed over.
    for (const AlertEntry& entry : data) {
        const std::string* text = TextOf(entry);
        if (!text) continue;
        Write(*AlertMessage, *text, type);
        Fade(AlertMessage, 0, 1, alertTimeShow, Ease::InExpo);
        Fade(AlertBackground, 0, 1, alertTimeShow, Ease::InExpo);
    }
    // Takes as long as the fade-in, so the hold begins when the toast has become opaque. It runs
    // even if no entry had a text, and so the item still finds its way back to the pool.
    Rise(startPositionY, MOVE_HEIGHT, alertTimeShow, [this] { Manager->DisplayAlert(this); });
}

void UIAlertItemWithEffect::ShowFadeOut(UIAlertItemWithEffect& item, float alertTimeShow) {
    Fade(item.AlertBackground, 1, 0, alertTimeShow, Ease::OutExpo);
    // Both fades last equally long, so the end of one is enough to finish the toast.
    Fade(item.AlertMessage, 1, 0, alertTimeShow, Ease::OutExpo).WhenComplete([&item] { item.OnDoneAlert(); });
}

void UIAlertItemWithEffect::SetDisplayState() {
    AlertMessage->SetAlpha(1);
    AlertBackground->SetAlpha(1);
}

void UIAlertItemWithEffect::OnDoneAlert() {
    DOKillAlert(*this);
    // A rise left running would cut short the fade-in of the item's next toast.
    Tweens::Kill(GetTransform());
    Manager->EnqueueAlertItem(this);
}

void UIAlertItemWithEffect::DOKillAlert(UIAlertItemWithEffect& item) {
    Tweens::Kill(item.AlertMessage);
    Tweens::Kill(item.AlertBackground);
}

void UIAlertEffectManager::Describe(Fields<UIAlertEffectManager>& fields) {
    fields.Base<UIAlertManagerBase>();
    fields.Optional("_appearYPos", &UIAlertEffectManager::_appearYPos);
    fields.Optional("fadeInTime", &UIAlertEffectManager::_fadeInTime);
    fields.Optional("displayTime", &UIAlertEffectManager::_displayTime);
    fields.Optional("fadeOutTime", &UIAlertEffectManager::_fadeOutTime);
}

void UIAlertEffectManager::ShowAlertMessage(std::string message, AlertType type) {
    // Reads the flag and closes the gate in one step. A dropped call returns before the timer, so
    // it does not lengthen the wait: of requests at 0, 1 and 1.6 s, the first and third are shown.
    if (!std::exchange(_canShowAlert, false)) return;
    CallAfter(*this, kThrottleSeconds, [this] { _canShowAlert = true; });
    // This puts the item back in the pool before the next one is taken, so the same item can serve
    // again.
    if (_currentAlertShowing) _currentAlertShowing->OnDoneAlert();
    _pendingAlerts.push_back({{std::move(message)}, type});
    _routine = ShowPendingAlerts();
}

void UIAlertEffectManager::DisplayAlert(Ref<UIAlertItemWithEffect> item) {
    _routine.Stop();
    // The flag is left from the item's previous toast if that one got as far as fading out; `Hold`
    // clears it.
    if (item->isFadeOut) item->DOKillAlert(*item);
    _routine = Hold(item);
}

void UIAlertEffectManager::EnqueueAlertItem(Ref<UIAlertItemWithEffect> item) {
    // Without this, a `Hold` still waiting would later fade out an item that is already in the
    // pool or showing another toast.
    _routine.Stop();
    _currentAlertShowing = nullptr;
    UIAlertManagerBase::EnqueueAlertItem(item);
}

void UIAlertEffectManager::Present(UIAlertItemWithEffect& item, const AlertData& alert) {
    _currentAlertShowing = item;
    item.ShowFadeIn(_fadeInTime, _appearYPos, alert.type, alert.data);
}

// With the default times a toast that is not replaced lasts 2 + 3 + 2 = 7 s, of which this wait is
// the middle part.
Routine UIAlertEffectManager::Hold(Ref<UIAlertItemWithEffect> item) {
    item->isFadeOut = false;
    item->SetDisplayState();
    co_await WaitSeconds(_displayTime);
    item->isFadeOut = true;
    item->ShowFadeOut(*item, _fadeOutTime);
}
