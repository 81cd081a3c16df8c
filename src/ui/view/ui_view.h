// Full screens that stand under one manager in a scene and are shown by name, one at a time.
#pragma once

#include <stack>

#include "ui/base/ui_screen.h"

class Canvas;
class CanvasGroup;
class CanvasRaycaster;
class UIView;
class UIViewManager;

/// The settings that sit beside a view.
class UIViewController : public Component {
public:
    static void Describe(Fields<UIViewController>& fields);

    Ref<UIView> View() const;
    Ref<UIViewManager> ViewManager() const { return _viewManager; }
    void Initialize(Ref<UIViewManager> viewManager) { _viewManager = viewManager; }

    void Show(UIParameter ps = {}, bool isBack = false);
    void Hide(bool instantHide = false);

    /// Unique within its manager.
    std::string ViewName;
    /// Whether a show is noted on the manager's `LastShownView`.
    bool CanGoBack = true;
    /// Otherwise only its canvas and raycaster are switched off.
    bool DeactiveGameObjectWhenHide = false;
    UIViewBehavior ShowBehavior{AnimationType::Show};
    UIViewBehavior HideBehavior{AnimationType::Hide};

private:
    Ref<UIViewManager> _viewManager;
};

/// Animates as a whole and takes touches once it is shown. It cannot be shown before it is initialised,
/// which does not switch it off: its template starts it with the canvas and raycaster disabled.
class UIView : public UIScreen {
public:
    Ref<UIViewController> Controller() const { return GetComponent<UIViewController>(); }
    Ref<Canvas> GetCanvas() const;
    Ref<CanvasRaycaster> GraphicRaycaster() const;
    Ref<CanvasGroup> GetCanvasGroup() const;

    /// The show starts in the next frame. Without `p` the last parameter stays.
    void Show(UIParameter p = {}, bool isBack = false);
    void Hide(bool instantHide = false, bool /*isBack*/ = false) { StartHide(instantHide, "UIView"); }

    bool IsVisible() const;
    /// Asked to show, and waiting for its first frame.
    bool IsAboutToShow() const { return _isAboutToShow; }

    bool OnBackClick() override;

private:
    const UIAnimationBehavior& GetShowBehavior() const final { return Controller()->ShowBehavior; }
    const UIAnimationBehavior& GetHideBehavior() const final { return Controller()->HideBehavior; }
    bool DeactivatesWhenHidden() const final { return Controller()->DeactiveGameObjectWhenHide; }
    void BeginShowing() final;
    void NoteShowStopped() final;
    void NoteHideStopped() final;

    bool _isAboutToShow = false;
};

class UIViewManager : public Component {
public:
    static void Describe(Fields<UIViewManager>& fields);

    /// Finds the views below it, also those that are switched off. Runs when the manager is created.
    void Initialize();
    void InitAllViews();

    /// Hides the others. An unknown name is logged, changes nothing and gives null.
    Ref<UIViewController> ShowView(std::string_view viewName, UIParameter ps = {}, bool isBack = false);
    void HideView(std::string_view viewName, bool instantHide = false);
    void HideOthersView(std::string_view viewName);

    /// A miss is logged.
    Ref<UIViewController> GetViewControllerByName(std::string_view viewName) const;

    template <class T>
    Ref<T> GetViewByName(std::string_view viewName) const {
        const Ref<UIViewController> controller = GetViewControllerByName(viewName);
        return controller ? controller->View().As<T>() : nullptr;
    }

    /// The manager only adds to it; going back is up to the caller.
    std::stack<std::string>& LastShownView() { return _lastShownView; }

private:
    void OnCreate() override { Initialize(); }
    void ShowBoundView(std::string viewName) { ShowView(viewName); }
    void HideBoundView(std::string viewName) { HideView(viewName); }

    OrderedMap<std::string, Ref<UIViewController>> _dictUiView;
    std::stack<std::string> _lastShownView;
};
