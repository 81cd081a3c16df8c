/*
 * Shows and hides views by name. The manager maps names to controllers, each controller passes
 * calls on to the `UIView` on its own object, and the view leaves the timing to `UIScreen`.
 * `Initialize` has to fill the map before a name can be found, and the views need their own
 * initialisation before they can be shown. Between a request to show and its first frame a view is
 * marked as about to show, which the manager reads when it hides the others.
 */
#include "ui/view/ui_view.h"

#include "engine/canvas/canvas.h"
#include "platform/log.h"

void UIViewController::Describe(Fields<UIViewController>& fields) {
    fields.Base<Component>();
    fields.Required("ViewName", &UIViewController::ViewName);
    fields.Optional("CanGoBack", &UIViewController::CanGoBack);
    fields.Optional("DeactiveGameObjectWhenHide", &UIViewController::DeactiveGameObjectWhenHide);
    fields.Optional("ShowBehavior", &UIViewController::ShowBehavior);
    fields.Optional("HideBehavior", &UIViewController::HideBehavior);
}

Ref<UIView> UIViewController::View() const {
    return GetComponent<UIView>();
}

void UIViewController::Show(UIParameter ps, bool isBack) {
    View()->Show(std::move(ps), isBack);
}

void UIViewController::Hide(bool instantHide) {
    View()->Hide(instantHide, false);
}

Ref<Canvas> UIView::GetCanvas() const {
    return GetComponent<Canvas>();
}

Ref<CanvasRaycaster> UIView::GraphicRaycaster() const {
    return GetComponent<CanvasRaycaster>();
}

Ref<CanvasGroup> UIView::GetCanvasGroup() const {
    return GetComponent<CanvasGroup>();
}

// The parameter is stored before `PrepareShow` is asked, so it stays even when the show is
// refused. The name pushed is that of this view, not of the one it replaces; a view already shown,
// or one going back, pushes nothing.
void UIView::Show(UIParameter p, bool isBack) {
    if (p.has_value()) SetParameter(std::move(p));
    if (!PrepareShow("View")) return;
    if (GetVisibilityState() != VisibilityState::Shown) {
        GetObject().SetActive(true);
        const UIViewController& controller = *Controller();
        if (controller.CanGoBack && !isBack && controller.ViewManager())
            controller.ViewManager()->LastShownView().push(controller.ViewName);
        _isAboutToShow = true;
    }
    StartShow();
}

bool UIView::IsVisible() const {
    return DeactivatesWhenHidden() ? GetObject().IsActive() : GetCanvas()->IsEnabled();
}

bool UIView::OnBackClick() {
    Hide(false, false);
    return UIScreen::OnBackClick();
}

void UIView::BeginShowing() {
    _isAboutToShow = false;
    UIScreen::BeginShowing();
}

void UIView::NoteShowStopped() {
    // A show stopped before its first frame does not reach `BeginShowing`, so the mark has to be
    // cleared here too.
    _isAboutToShow = false;
    Log::Info("Stop Show");
}

void UIView::NoteHideStopped() {
    Log::Info("Stop Hide{}", Controller()->ViewName);
}

void UIViewManager::Describe(Fields<UIViewManager>& fields) {
    fields.Base<Component>();
    fields.Handler("InitAllViews", &UIViewManager::InitAllViews);
    // Bound by one name only, so such a show carries no parameter and counts as a step forward.
    fields.Handler("ShowView", &UIViewManager::ShowBoundView);
    fields.Handler("HideView", &UIViewManager::HideBoundView);
}

void UIViewManager::Initialize() {
    _dictUiView.clear();
    for (const auto controller : GetObject().GetComponentsInChildren<UIViewController>(Search::All)) {
        controller->Initialize(this);
        // The first view of a name keeps it. A later one is left out of the map, though it already
        // knows its manager.
        if (_dictUiView.Contains(controller->ViewName)) {
            Log::Error("{} has two views named {}", LogName(), controller->ViewName);
            continue;
        }
        _dictUiView[controller->ViewName] = controller;
    }
}

void UIViewManager::InitAllViews() {
    // A copy, since a view's hooks may have the manager look for its views again.
    for (const auto& [name, controller] : OrderedMap(_dictUiView)) {
        if (controller && controller->View()) controller->View()->Initialize();
    }
}

Ref<UIViewController> UIViewManager::ShowView(std::string_view viewName, UIParameter ps, bool isBack) {
    const Ref<UIViewController> controller = GetViewControllerByName(viewName);
    // The lookup comes before the hiding, so that an unknown name leaves the current view up.
    if (!controller) return nullptr;
    HideOthersView(viewName);
    controller->Show(std::move(ps), isBack);
    return controller;
}

void UIViewManager::HideView(std::string_view viewName, bool instantHide) {
    if (const auto controller = GetViewControllerByName(viewName)) controller->Hide(instantHide);
}

void UIViewManager::HideOthersView(std::string_view viewName) {
    for (const auto& [name, controller] : OrderedMap(_dictUiView)) {
        const Ref<UIView> view = controller ? controller->View() : nullptr;
        if (!view) return Log::Error("view {} do not have ViewController or UiView", name);
        // A view still waiting for its first frame may have its canvas off, and `IsVisible` alone
        // would miss it; it would then come up beside the new one.
        if (name != viewName && (view->IsVisible() || view->IsAboutToShow())) controller->Hide(false);
    }
}

Ref<UIViewController> UIViewManager::GetViewControllerByName(std::string_view viewName) const {
    if (const Ref<UIViewController>* controller = _dictUiView.Find(viewName)) return *controller;
    Log::Error("No ViewController with name {}", viewName);
    return nullptr;
}
