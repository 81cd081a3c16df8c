/*
 * Carries a popup from request to removal. The controller holds the settings and filters requests
 * by the popup's state, while the popup prepares its parts, takes its place among its siblings and
 * fades. The base screen runs the show and hide and calls the `Begin...` and `Finish...` steps
 * here, which also keep the manager's list of visible popups up to date. A popup without a manager
 * skips that list.
 */
#include "ui/popup/ui_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "foundation/audio/audio_data.h"
#include "platform/log.h"
#include "ui/popup/ui_popup_manager.h"
#include "ui/utils/rect_transform_extensions.h"

void UIPopupController::Describe(Fields<UIPopupController>& fields) {
    fields.Base<Component>();
    fields.Optional("AfterHideBehaviour", &UIPopupController::AfterHideBehaviour);
    fields.Optional("AlwaysOnTop", &UIPopupController::AlwaysOnTop);
    fields.Optional("DeactiveGameObjectWhenHide", &UIPopupController::DeactiveGameObjectWhenHide);
    fields.Optional("ShowOverlay", &UIPopupController::ShowOverlay);
    fields.Optional("CloseByClickOutside", &UIPopupController::CloseByClickOutside);
    fields.Optional("CloseByBackButton", &UIPopupController::CloseByBackButton);
    fields.Optional("DestroyOnLoadScene", &UIPopupController::DestroyOnLoadScene);
    fields.Optional("FadeContent", &UIPopupController::FadeContent);
    fields.Optional("ShowBehavior", &UIPopupController::ShowBehavior);
    fields.Optional("HideBehavior", &UIPopupController::HideBehavior);
    fields.Handler("Close", &UIPopupController::Close);
}

Ref<UIPopup> UIPopupController::Popup() const {
    return GetComponent<UIPopup>();
}

bool UIPopupController::IsHidding() const {
    return Popup() && Popup()->GetVisibilityState() == VisibilityState::Hiding;
}

void UIPopupController::Show(UIParameter parameter) {
    // The request is dropped, not queued, so the caller has to ask again after the hide.
    if (IsHidding()) return Log::Info("Popup is hiding, pls wait");
    if (Popup()) Popup()->Show(std::move(parameter));
}

void UIPopupController::Hide(bool instantHide) {
    // `UIPopup::Hide` lacks this check, so a direct call also reaches a popup that is not fully
    // shown.
    if (Popup() && Popup()->GetVisibilityState() == VisibilityState::Shown) Popup()->Hide(instantHide);
}

void UIPopupController::DoDestroy() {
    if (!Popup()) return;
    Log::Warning("Destroy {}", GetObject().Name());
    Discard();
}

void UIPopupController::Close() {
    // Goes through the virtual handler, so a screen that overrides it decides what closing means.
    Popup()->OnCloseClick();
}

void UIPopupController::Discard() {
    _isDiscarded = true;
    GetObject().Destroy();
}

void UIPopup::Describe(Fields<UIPopup>& fields) {
    fields.Base<UIShowHide>();
    fields.Optional("Container", &UIPopup::Container);
    fields.Optional("Overlay", &UIPopup::Overlay);
    fields.Handler("OnCloseClick", &UIPopup::OnCloseClick);
}

void UIPopup::Show(UIParameter parameter) {
    // Stored before the check below, so a call that ends there has still replaced the parameter.
    SetParameter(std::move(parameter));
    if (!PrepareShow("UIPopup")) return;
    TakeSiblingPlace();
    if (GetVisibilityState() == VisibilityState::Shown && Manager()) Manager()->AddVisiblePopup(this);
    StartShow();
}

bool UIPopup::OnBackClick() {
    UIScreen::OnBackClick();
    // The result tells the caller whether this popup closes on the back button; the base's own
    // result is not used.
    const bool closes = Controller()->CloseByBackButton;
    if (closes) Hide(false);
    return closes;
}

void UIPopup::BeginInit() {
    for (const auto& [container, name] : {std::pair{&Overlay, "Overlay"}, {&Container, "Container"}}) {
        // A rectangle set through the fields wins over the child found by name.
        if (!container->GetRectTransform())
            container->SetRectTransform(RectTransformExtensions::AsRectTransform(GetObject().Find(name)));
        container->Disable();
    }
    // The setting is read here, when the listener is added. `OnOverlayClick` does not look at it
    // again, so a later change has no effect on the click.
    if (!Controller()->CloseByClickOutside || !Overlay.GetRectTransform()) return;

    SceneObject& overlay = Overlay.GetRectTransform()->GetObject();
    // The added button gives no feedback of its own, because `OnOverlayClick` plays the sound. A
    // button that is already there keeps its feedback.
    if (!overlay.GetComponent<Button>()) overlay.AddComponent<Button>()->SetFeedback(ControlFeedback::None);
    overlay.GetComponent<Button>()->OnClick.Add(this, &UIPopup::OnOverlayClick);
}

void UIPopup::BeginShowing() {
    GetObject().SetActive(true);
    SwitchCanvas(true);
    SwitchRaycaster(true);
    const Ref<CanvasGroup> group = GetObject().GetOrAddComponent<CanvasGroup>();
    group->SetInteractable(true);
    // With a fade the alpha is left as it is, so a show that interrupts a hide at 0.4 rises from
    // 0.4 without a jump.
    if (!Controller()->FadeContent) group->SetAlpha(1);
    FadeWhole(1, GetShowBehavior());
    Container.Enable();
    Controller()->ShowOverlay ? Overlay.Enable() : Overlay.Disable();
}

void UIPopup::BeginHiding() {
    GetObject().GetOrAddComponent<CanvasGroup>()->SetInteractable(false);
    FadeWhole(0, GetHideBehavior());
}

void UIPopup::FinishShowing() {
    if (!Manager()) return;
    // Popups that have gone are cleared out before this one is added.
    Manager()->RemoveHiddenFromVisiblePopups();
    Manager()->AddVisiblePopup(this);
}

void UIPopup::EnterHidden() {
    if (Manager()) Manager()->RemoveHiddenFromVisiblePopups();
}

void UIPopup::FinishHiding() {
    Overlay.Disable();
    Container.Disable();
    UIScreen::FinishHiding();
    // With `Disable` the object stays for the next show. Otherwise its routines are stopped before
    // it is discarded, so that none goes on working on an object about to go.
    if (Controller()->AfterHideBehaviour != AfterHideBehaviour::Destroy) return;
    StopRoutines(*this);
    Controller()->Discard();
}

void UIPopup::NoteShowStopped() {
    Log::Info("Stop Show");
    // A show that is cut short still counts as visible.
    if (Manager()) Manager()->AddVisiblePopup(this);
}

void UIPopup::NoteHideStopped() {
    Log::Info("Stop Hide");
    // A hide that is cut short still takes the popup off the list.
    if (Manager()) Manager()->RemoveVisiblePopup(this);
}

void UIPopup::TakeSiblingPlace() {
    if (Controller()->AlwaysOnTop) return MoveToTop();
    if (!Manager()) return;
    // Moving a popup shifts its siblings. If the lowest is at 5, a popup at 2 goes to 4, as its
    // leaving moves the lowest to 4 and its return pushes it back to 5. A popup at 7 goes to 5 and
    // pushes the lowest to 6.
    const int lowest = Manager()->GetAlwaysOnTopOrders().first;
    if (lowest <= 0) return SetOrderInParent(Manager()->GetActiveTopPopupOrder() + 1);
    // Just beneath the lowest popup that is always on top, from below it or from above.
    SetOrderInParent(OrderInParent() < lowest ? lowest - 1 : lowest);
}

// Needs the canvas group to exist, which both callers see to first. The fade lasts as long as the
// content's animation, so the two end together.
void UIPopup::FadeWhole(float alpha, const UIAnimationBehavior& behavior) {
    // A longer fade the other way would have the last word.
    _wholeFade.Kill();
    // Checked after the kill, so a fade begun before the setting was turned off stops too.
    if (!Controller()->FadeContent) return;
    _wholeFade = Tweens::Alpha(GetComponent<CanvasGroup>(), alpha, behavior.Animation.TotalDuration());
}

void UIPopup::OnOverlayClick() {
    PlayInterfaceSound(EnumName(AudioName::TapButton));
    Hide(false);
}
