#include "ui/sample/ui_samples.h"

#include "ui/popup/ui_popup_manager.h"
#include "ui/ui_manager.h"

void UIBasicSample::Describe(Fields<UIBasicSample>& fields) {
    fields.Base<Component>();
    fields.Handler("OnOpenPopupClick", &UIBasicSample::OnOpenPopupClick);
    fields.Handler("OnShowAlertClick", &UIBasicSample::OnShowAlertClick);
}

void UIBasicSample::OnOpenPopupClick() {
    Log::Info("Click open popup");
    UIManager::ShowPopup(EnumName(UIPopupName::MessageBox));
}

void UIBasicSample::OnShowAlertClick() {
    Log::Info("Click Show Alert");
    UIManager::ShowAlertMessage("Fire in the hole!", AlertType::Error);
}

void UISamplePopup::Describe(Fields<UISamplePopup>& fields) {
    fields.Base<UIPopup>();
    fields.Handler("OnHideClick", &UISamplePopup::OnHideClick);
    fields.Handler("OnCancelClick", &UISamplePopup::OnCancelClick);
}

void UISamplePopup::OnHideClick() {
    UIManager::ShowMessage("Confirm", "Are you sure to buy this item?", UIMessageBox::MessageBoxType::Yes_No,
                           [self = Ref(this)](UIMessageBox::MessageBoxAction answer) {
                               if (self && answer == UIMessageBox::MessageBoxAction::Accept)
                                   self->Hide(false);
                               return true;
                           });
}
