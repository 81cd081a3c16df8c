// The game's toast: one at a time, it fades in while rising, stays and fades out. Times are game time.
#pragma once

#include "ui/alert/ui_alert_base.h"

class Image;
class UIAlertEffectManager;

class UIAlertItemWithEffect : public UIAlertItemBase {
public:
    static void Describe(Fields<UIAlertItemWithEffect>& fields);

    void ShowFadeIn(float alertTimeShow, float startPositionY, AlertType type,
                    const std::vector<AlertEntry>& data);
    void ShowFadeOut(UIAlertItemWithEffect& item, float alertTimeShow);
    /// Fully opaque.
    void SetDisplayState();
    /// Ends the toast at once and gives it back to the pool.
    void OnDoneAlert();
    /// Stops the item's fades.
    void DOKillAlert(UIAlertItemWithEffect& item);

    Ref<UIAlertEffectManager> Manager;
    Ref<Image> AlertBackground;
    float MOVE_HEIGHT = 80;
    bool isFadeOut = false;
};

class UIAlertEffectManager : public UIAlertManagerBase<UIAlertEffectManager, UIAlertItemWithEffect> {
public:
    static void Describe(Fields<UIAlertEffectManager>& fields);

    /// Replaces the toast on screen, unless that was asked for less than 1.5 s ago: then this one is dropped.
    void ShowAlertMessage(std::string message, AlertType type);
    /// For an item that has faded in.
    void DisplayAlert(Ref<UIAlertItemWithEffect> item);
    void EnqueueAlertItem(Ref<UIAlertItemWithEffect> item) override;

    float DisplayTime() const { return _displayTime; }
    float FadeOutTime() const { return _fadeOutTime; }

private:
    void Present(UIAlertItemWithEffect& item, const AlertData& alert) override;
    Routine Hold(Ref<UIAlertItemWithEffect> item);

    float _appearYPos = 320;
    float _fadeInTime = 2;
    float _displayTime = 3;
    float _fadeOutTime = 2;
    Ref<UIAlertItemWithEffect> _currentAlertShowing;
    bool _canShowAlert = true;
};
