// The game's one way into the interface framework: popups by name, toasts and the message box.
#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton/singleton.h"
#include "ui/alert/alert_data.h"
#include "ui/popup/ui_message_box.h"

class Camera;
class UIAlertEffectManager;
class UIAlertManager;
class UIPopupManager;

class UIManager : public ManualSingletonMono<UIManager> {
public:
    static void Describe(Fields<UIManager>& fields);

    /// `param` is the popup's own `Param` record. The popup starts to show in the next frame.
    static void ShowPopup(std::string_view popupName, UIParameter param = {});
    /// Ends when the popup has hidden again, or has been destroyed.
    static Task<> ShowPopupWaitToHide(std::string popupName, UIParameter param = {});
    /// Leaves popups alone that are still showing.
    static void HideAllPopups(bool instantHide = false);
    /// These also call off a show that has been asked for or is under way.
    static void DismissPopup(const std::string& popupName);
    static void DismissAllPopups(bool instantHide = false);
    static void DestroyAllPopups();

    /// A popup is visible from the end of its show to the end of its hide.
    static Ref<UIPopup> GetVisiblePopup(std::string_view popupName);
    static Ref<UIPopup> GetTopVisiblePopup();
    static int GetVisiblePopupCount();

    /// A toast. One within 1.5 s of the last is dropped.
    static void ShowAlertMessage(std::string message, AlertType type = AlertType::Normal);
    static void ShowMessage(std::string title, std::string message,
                            UIMessageBox::MessageBoxType type = UIMessageBox::MessageBoxType::OK,
                            UIMessageBox::OnMessageBoxAction callback = {});

    /// A place for a breakpoint; it writes nothing.
    static void DebugLog(std::string_view /*message*/, const Object* /*source*/ = nullptr) {}

    /// In whatever state it is; null when it has not been made yet.
    Ref<UIPopup> GetPopup(std::string_view popupName) const;

    bool showDebugLog = true;
    Ref<Camera> UICamera;

protected:
    void OnCreate() override;

private:
    static UIPopupManager& Popups();

    Ref<UIAlertManager> _alertManager;
    Ref<UIAlertEffectManager> _alertEffectManager;
    Ref<UIPopupManager> _popupManager;
};
