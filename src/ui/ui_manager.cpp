/*
 * Passes static calls on to the popup and alert managers that the singleton holds, so callers need
 * no reference to any of them. The calls need the singleton to exist and OnCreate to have filled
 * in its managers. ShowPopupWaitToHide does more than pass on: it follows one popup over many
 * frames until its hide is counted.
 */
#include "ui/ui_manager.h"

#include "engine/render/camera.h"
#include "ui/alert/ui_alert_effect_manager.h"
#include "ui/alert/ui_alert_manager.h"
#include "ui/popup/ui_popup_manager.h"

void UIManager::Describe(Fields<UIManager>& fields) {
    fields.Base<Component>();
    fields.Optional("showDebugLog", &UIManager::showDebugLog);
    fields.Optional("UICamera", &UIManager::UICamera);
    fields.Optional("_alertManager", &UIManager::_alertManager);
    fields.Optional("_alertEffectManager", &UIManager::_alertEffectManager);
    fields.Optional("_popupManager", &UIManager::_popupManager);
}

void UIManager::OnCreate() {
    ManualSingletonMono::OnCreate();
    // A reference set in the template wins; the search among the children fills only the empty
    // ones.
    if (!_alertManager) _alertManager = GetObject().GetComponentInChildren<UIAlertManager>();
    if (!_alertEffectManager)
        _alertEffectManager = GetObject().GetComponentInChildren<UIAlertEffectManager>();
    if (!_popupManager) _popupManager = GetObject().GetComponentInChildren<UIPopupManager>();
}

UIPopupManager& UIManager::Popups() {
    return *Instance()->_popupManager;
}

void UIManager::ShowPopup(std::string_view popupName, UIParameter param) {
    Popups().ShowPopup(popupName, std::move(param));
}

// The name is taken by value because the coroutine still reads it after a wait, when the caller's
// string may be gone.
Task<> UIManager::ShowPopupWaitToHide(std::string popupName, UIParameter param) {
    ShowPopup(popupName, std::move(param));
    Ref<UIPopup> popup = Popups().GetPopup(popupName);
    if (popup && popup->GetVisibilityState() == VisibilityState::Hiding) {
        // That hide ends an earlier show; this one follows it.
        co_await WaitUntil([&] { return !popup || popup->GetVisibilityState() != VisibilityState::Hiding; });
        // Looked up again, since the earlier object may have been destroyed during the wait.
        popup = Popups().GetPopup(popupName);
    }
    if (!popup) co_return;
    // Counts hides instead of testing the state: the popup is not visible yet, and a quick hide
    // and new show could fall between two checks. With 3 hides now, the wait ends when the count
    // is 4.
    const int hides = popup->HideCount();
    co_await WaitUntil([&] { return !popup || popup->HideCount() != hides; });
}

void UIManager::HideAllPopups(bool instantHide) {
    Popups().HideAllPopups(instantHide);
}

void UIManager::DismissPopup(const std::string& popupName) {
    Popups().DismissPopup(popupName);
}

void UIManager::DismissAllPopups(bool instantHide) {
    Popups().DismissAllPopups(instantHide);
}

void UIManager::DestroyAllPopups() {
    Popups().DestroyAllPopups();
}

Ref<UIPopup> UIManager::GetVisiblePopup(std::string_view popupName) {
    return Popups().GetVisiblePopup(popupName);
}

Ref<UIPopup> UIManager::GetTopVisiblePopup() {
    return Popups().GetTopVisiblePopup();
}

int UIManager::GetVisiblePopupCount() {
    return static_cast<int>(Popups().VisiblePopups().size());
}

void UIManager::ShowAlertMessage(std::string message, AlertType type) {
    Instance()->_alertEffectManager->ShowAlertMessage(std::move(message), type);
}

void UIManager::ShowMessage(std::string title, std::string message, UIMessageBox::MessageBoxType type,
                            UIMessageBox::OnMessageBoxAction callback) {
    Popups().ShowMessageDialog(std::move(title), std::move(message), type, std::move(callback));
}

Ref<UIPopup> UIManager::GetPopup(std::string_view popupName) const {
    // Asks this instance's own manager, without going through Instance().
    return _popupManager->GetPopup(popupName);
}
