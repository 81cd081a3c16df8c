// Stacked toasts: several at once, each a run of texts and icons that rises and fades. Times are game time.
#pragma once

#include "ui/alert/ui_alert_base.h"

class Image;
class UIAlertManager;

/// `AlertMessage` and `AlertIcon` are never shown: the rows are copies of them.
class UIAlertItem : public UIAlertItemBase {
public:
    static constexpr float MOVE_HEIGHT = 50;

    static void Describe(Fields<UIAlertItem>& fields);

    void Show(float alertTimeShow, float startPositionY, AlertType type, const std::vector<AlertEntry>& data);

    Ref<UIAlertManager> Manager;
    Ref<Image> AlertIcon;
    Ref<Transform> Container;

private:
    void OnCreate() override;

    std::vector<Ref<CanvasText>> _textRows;
    std::vector<Ref<Image>> _iconRows;
};

class UIAlertManager : public UIAlertManagerBase<UIAlertManager, UIAlertItem> {
public:
    static void Describe(Fields<UIAlertManager>& fields);

    void ShowAlertMessage(std::string message, AlertType type) {
        ShowAlertMessage(type, {std::move(message)});
    }
    /// Nothing without entries.
    void ShowAlertMessage(AlertType type, std::vector<AlertEntry> data);

private:
    void Present(UIAlertItem& item, const AlertData& alert) override;

    float _alertTimeShow = 2;
};
