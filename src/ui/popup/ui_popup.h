// The base of every screen that opens by name, and the settings that sit beside it. See docs/ui.md.
#pragma once

#include "ui/base/ui_screen.h"
#include "ui/popup/ui_container.h"

class UIPopup;
class UIPopupManager;

NAMED_ENUM(AfterHideBehaviour, Disable, Destroy);

class UIPopupController : public Component {
public:
    static void Describe(Fields<UIPopupController>& fields);

    Ref<UIPopup> Popup() const;
    Ref<UIPopupManager> PopupManager() const { return _popupManager; }
    void Initialize(Ref<UIPopupManager> popupManager) { _popupManager = popupManager; }

    bool IsHidding() const;
    /// Refused while the popup is hiding.
    void Show(UIParameter parameter = {});
    /// Acts only on a popup that is fully shown.
    void Hide(bool instantHide = false);
    void DoDestroy();
    /// The popup goes at the end of this frame, so a request needs a new one.
    bool IsDiscarded() const { return _isDiscarded; }

    ::AfterHideBehaviour AfterHideBehaviour = ::AfterHideBehaviour::Disable;
    bool AlwaysOnTop = false;
    /// Otherwise only its canvas and raycaster are switched off.
    bool DeactiveGameObjectWhenHide = false;
    bool ShowOverlay = true;
    bool CloseByClickOutside = true;
    bool CloseByBackButton = true;
    /// Whether `DestroyAllPopups` destroys it or only hides it.
    bool DestroyOnLoadScene = true;
    /// Fades the whole popup, backdrop included, along with the content's animation.
    bool FadeContent = true;
    UIPopupBehavior ShowBehavior{AnimationType::Show};
    UIPopupBehavior HideBehavior{AnimationType::Hide};

private:
    friend class UIPopup;

    /// For the base templates, which cannot name the popup that will be added to them.
    void Close();
    void Discard();

    Ref<UIPopupManager> _popupManager;
    bool _isDiscarded = false;
};

/// A deriving screen overrides `OnInit`, `OnShowing`, `OnShown`, `OnHiding` and `OnHidden` as it needs.
/// From the start of a hide the popup still covers what is behind it, but its controls do nothing.
class UIPopup : public UIScreen {
public:
    static void Describe(Fields<UIPopup>& fields);

    Ref<UIPopupController> Controller() const { return GetComponent<UIPopupController>(); }

    /// The show starts in the next frame. While one is under way, only the parameter is replaced.
    void Show(UIParameter parameter = {});
    void Hide(bool instantHide = false) { StartHide(instantHide, "UIPopup"); }

    bool OnBackClick() override;
    virtual void OnCloseClick() { Hide(false); }

    /// By default the children of these names.
    UIContainer Container;
    UIContainer Overlay;

private:
    const UIAnimationBehavior& GetShowBehavior() const final { return Controller()->ShowBehavior; }
    const UIAnimationBehavior& GetHideBehavior() const final { return Controller()->HideBehavior; }
    bool DeactivatesWhenHidden() const final { return Controller()->DeactiveGameObjectWhenHide; }
    UIStartValues& AnimatedPart() final { return Container; }
    void BeginInit() final;
    void BeginShowing() final;
    void BeginHiding() final;
    void FinishShowing() final;
    void EnterHidden() final;
    void FinishHiding() final;
    void NoteShowStopped() final;
    void NoteHideStopped() final;

    Ref<UIPopupManager> Manager() const { return Controller()->PopupManager(); }
    void TakeSiblingPlace();
    void FadeWhole(float alpha, const UIAnimationBehavior& behavior);
    void OnOverlayClick();

    Tween _wholeFade;
};
