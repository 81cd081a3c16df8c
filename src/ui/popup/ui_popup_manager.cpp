#include "ui/popup/ui_popup_manager.h"

#include <algorithm>

#include "engine/data/templates.h"
#include "platform/log.h"

namespace {

constexpr float kDestroyDelaySeconds = 0.01f;

}  // namespace

void UIPopupLink::Describe(Fields<UIPopupLink>& fields) {
    fields.Required("name", &UIPopupLink::name);
    fields.Required("prefab", &UIPopupLink::prefab);
}

void UIPopupDatabase::Describe(Fields<UIPopupDatabase>& fields) {
    fields.Base<Component>();
    fields.Optional("database", &UIPopupDatabase::_database);
}

void UIPopupManager::Describe(Fields<UIPopupManager>& fields) {
    fields.Base<Component>();
    fields.Required("database", &UIPopupManager::_database);
    fields.Required("popupsContainer", &UIPopupManager::_popupsContainer);
}

void UIPopupManager::ShowPopup(std::string_view popupName, UIParameter parameter) {
    const std::string name(popupName);
    const Ref<UIPopupController> controller = GetPopupFromCacheOrCreate(name, parameter);
    if (!controller) return Log::Error("Cannot get or create popup {}", name);
    if (controller->IsHidding()) {
        ShowWhenHidden(name, std::move(parameter));
        return;
    }
    controller->Show(std::move(parameter));
    OnShowPopup.Invoke(name);
}

Routine UIPopupManager::ShowWhenHidden(std::string popupName, UIParameter parameter) {
    const Ref<UIPopupController> controller = GetPopupController(popupName);
    co_await WaitUntil([controller] { return !controller || !controller->IsHidding(); },
                       _waitingShows[popupName].Token());
    // By name again: the hide may have destroyed the popup.
    ShowPopup(popupName, std::move(parameter));
}

void UIPopupManager::ShowMessageDialog(std::string title, std::string message,
                                       UIMessageBox::MessageBoxType style,
                                       UIMessageBox::OnMessageBoxAction callback) {
    ShowPopup(EnumName(UIPopupName::MessageBox),
              UIMessageBox::MessageBoxParam{.MessageBoxType = style,
                                            .OnMessageBoxActionCallback = std::move(callback),
                                            .MessageTitle = std::move(title),
                                            .MessageBody = std::move(message)});
}

void UIPopupManager::HidePopup(std::string_view name, bool instantHide) {
    Log::Info("HidePopup {}", name);
    HideOne(GetPopupController(name), instantHide);
}

void UIPopupManager::HideAllPopups(bool instantHide) {
    for (const auto controller : CachedControllers()) HideOne(controller, instantHide);
}

void UIPopupManager::DismissPopup(const std::string& name, bool instantHide) {
    const Ref<UIPopup> popup = GetPopup(name);
    if (!popup) return;
    std::exchange(_waitingShows[name], {}).Cancel();
    popup->StopShow();
    HideOne(popup->Controller(), instantHide);
}

void UIPopupManager::DismissAllPopups(bool instantHide) {
    for (const auto controller : CachedControllers()) {
        if (controller) DismissPopup(controller->GetObject().Name(), instantHide);
    }
}

void UIPopupManager::HideOne(Ref<UIPopupController> controller, bool instantHide) {
    if (!controller) return;
    const std::string name = controller->GetObject().Name();
    controller->Hide(instantHide);
    OnHidePopup.Invoke(name);
}

void UIPopupManager::DestroyAllPopups() {
    CallAfter(*this, kDestroyDelaySeconds, [this] {
        for (const auto controller : CachedControllers()) {
            if (!controller) continue;
            OnHidePopup.Invoke(controller->GetObject().Name());
            controller->DestroyOnLoadScene ? controller->DoDestroy() : controller->Hide(true);
        }
    });
}

Ref<UIPopupController> UIPopupManager::GetPopupFromCacheOrCreate(std::string_view popupName,
                                                                 UIParameter parameter) {
    const Ref<UIPopupController> cached = GetPopupController(popupName);
    if (cached && !cached->IsDiscarded()) return cached;

    const Ref<UIPopupController> controller = CreateDefaultPopup(popupName);
    controller->GetObject().SetName(std::string(popupName));
    _controllers[std::string(popupName)] = controller;
    controller->Popup()->Initialize(std::move(parameter));
    return controller;
}

Ref<UIPopupController> UIPopupManager::CreateDefaultPopup(std::string_view name) {
    const auto& links = _database->Database();
    const auto link = std::ranges::find(links, name, &UIPopupLink::name);
    if (link == links.end()) {
        Log::Error("Not found popup in database: {}", name);
        throw std::logic_error(fmt::format("{} Not found popup in database!", name));
    }
    const auto original = Templates::Get(link->prefab)->GetComponent<UIPopupController>();
    if (!original) {
        Log::Error("Cannot instance {}", name);
        throw std::logic_error(fmt::format("{} doesn't have component UIPopupController!", name));
    }
    const Ref<UIPopupController> controller = Instantiate(original, _popupsContainer);
    controller->Initialize(this);
    return controller;
}

Ref<UIPopupController> UIPopupManager::GetPopupController(std::string_view popupName) const {
    const Ref<UIPopupController>* cached = _controllers.Find(popupName);
    return cached ? *cached : nullptr;
}

Ref<UIPopup> UIPopupManager::GetPopup(std::string_view popupName) const {
    const Ref<UIPopupController> controller = GetPopupController(popupName);
    return controller ? controller->Popup() : nullptr;
}

std::vector<Ref<UIPopupController>> UIPopupManager::CachedControllers() const {
    std::vector<Ref<UIPopupController>> controllers;
    for (const auto& entry : _controllers) controllers.push_back(entry.second);
    return controllers;
}

const std::vector<Ref<UIPopup>>& UIPopupManager::VisiblePopups() {
    RemoveNullsFromVisiblePopups();
    return _visiblePopups;
}

void UIPopupManager::AddVisiblePopup(Ref<UIPopup> popup) {
    if (std::ranges::count(_visiblePopups, popup) == 0) _visiblePopups.push_back(popup);
}

void UIPopupManager::RemoveVisiblePopup(Ref<UIPopup> popup) {
    std::erase(_visiblePopups, popup);
}

void UIPopupManager::RemoveNullsFromVisiblePopups() {
    std::erase_if(_visiblePopups, [](Ref<UIPopup> popup) { return !popup; });
}

void UIPopupManager::RemoveHiddenFromVisiblePopups() {
    std::erase_if(_visiblePopups, [](Ref<UIPopup> popup) {
        return !popup || popup->GetVisibilityState() == VisibilityState::Hidden;
    });
}

Ref<UIPopup> UIPopupManager::GetTopVisiblePopup() {
    return VisiblePopups().empty() ? nullptr : _visiblePopups.back();
}

Ref<UIPopup> UIPopupManager::GetVisiblePopup(std::string_view popupName) {
    for (const Ref<UIPopup> popup : VisiblePopups()) {
        if (popup->GetObject().Name() == popupName) return popup;
    }
    return {};
}

std::pair<int, int> UIPopupManager::ActiveOrders(bool alwaysOnTop) const {
    std::optional<int> lowest;
    int highest = 0;
    for (int i = 0; i < _popupsContainer->ChildCount(); ++i) {
        const SceneObject& child = _popupsContainer->Child(i).GetObject();
        const auto controller = child.GetComponent<UIPopupController>();
        if (!child.IsActive() || (controller && controller->AlwaysOnTop) != alwaysOnTop) continue;
        lowest = lowest.value_or(i);
        highest = i;
    }
    return {lowest.value_or(0), highest};
}
