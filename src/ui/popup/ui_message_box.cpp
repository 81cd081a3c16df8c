/*
 * Fills the box from its parameter when it is about to show, and passes the player's clicks to the
 * parameter's callback. The type picks the row of buttons, then the texts are set and the show
 * hook runs. A click ends in `Answer`, which hides the box if the callback agrees.
 */
#include "ui/popup/ui_message_box.h"

#include "engine/canvas/canvas_text.h"
#include "platform/log.h"
#include "ui/tab/ui_bex_toggle.h"

bool UIMessageBox::MessageBoxParam::Answer(MessageBoxAction action) const {
    // A copy, since the callback may show the box anew and so replace this record.
    const OnMessageBoxAction callback = OnMessageBoxActionCallback;
    // Without a callback there is nobody to object, so the answer is yes.
    return !callback || callback(action);
}

void UIMessageBox::Describe(Fields<UIMessageBox>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_rowOk", &UIMessageBox::_rowOk);
    fields.Required("_rowOkCancel", &UIMessageBox::_rowOkCancel);
    fields.Required("_rowYesNo", &UIMessageBox::_rowYesNo);
    fields.Required("_rowConfirmCancel", &UIMessageBox::_rowConfirmCancel);
    fields.Required("_txtTitle", &UIMessageBox::_txtTitle);
    fields.Required("_txtBody", &UIMessageBox::_txtBody);
    fields.Handler("OnOKClick", &UIMessageBox::OnOKClick);
    fields.Handler("OnYesClick", &UIMessageBox::OnYesClick);
    fields.Handler("OnCancelClick", &UIMessageBox::OnCancelClick);
    fields.Handler("OnNoClick", &UIMessageBox::OnNoClick);
}

void UIMessageBox::SetupData() {
    const MessageBoxParam* parameter = MessageBoxParameter();
    // Rows and texts stay as they were.
    if (!parameter) return Log::Error("Message box has no param??");
    switch (parameter->MessageBoxType) {
        case MessageBoxType::OK: _rowOk->Show(); break;
        case MessageBoxType::OK_Cancel: _rowOkCancel->Show(); break;
        case MessageBoxType::Yes_No: _rowYesNo->Show(); break;
        case MessageBoxType::Confirm_Cancel: _rowConfirmCancel->Show(); break;
    }
    _txtTitle->SetText(parameter->MessageTitle);
    _txtBody->SetText(parameter->MessageBody);
}

void UIMessageBox::OnShowing() {
    // The base goes first, so the show hook below runs after both its work and the filling of the
    // box.
    UIPopup::OnShowing();
    SetupData();
    // `SetupData` has already logged this case.
    if (!MessageBoxParameter()) return;
    // The hook is copied before the call, so it stays alive even if it replaces the parameter that
    // holds it.
    if (const auto onShow = MessageBoxParameter()->OnMessageBoxShow) onShow();
}

void UIMessageBox::Answer(MessageBoxAction action) {
    // A callback that returns false keeps the box open, for instance to let the player choose
    // again.
    if (MessageBoxParameter() && MessageBoxParameter()->Answer(action)) Hide(false);
}
