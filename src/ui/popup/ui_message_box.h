// The popup that asks the player a question. `UIManager::ShowMessage` opens it.
#pragma once

#include <functional>
#include <string>

#include "ui/popup/ui_popup.h"

class CanvasText;
class UIBexToggle;

// A popup whose whole content comes from one `MessageBoxParam`. Set it before the box shows, since
// `OnShowing` reads it then. The button handlers reduce four clicks to two answers, and the
// record's callback decides whether the box closes.
class UIMessageBox : public UIPopup {
public:
    NAMED_MEMBER_ENUM(MessageBoxType, OK, OK_Cancel, Yes_No, Confirm_Cancel);
    // The click handlers below send only the first two. `AdsAccept` goes out through
    // `ExcuteAdsAccept`.
    NAMED_MEMBER_ENUM(MessageBoxAction, Accept, Deny, AdsAccept);

    /// Returns whether the box may close. It can outlive its maker, so it captures refs.
    using OnMessageBoxAction = std::function<bool(MessageBoxAction)>;

    struct MessageBoxParam {
        // These three run the callback and report its verdict, but do not hide the box themselves.
        bool ExcuteAccept() const { return Answer(MessageBoxAction::Accept); }
        bool ExcuteDeny() const { return Answer(MessageBoxAction::Deny); }
        bool ExcuteAdsAccept() const { return Answer(MessageBoxAction::AdsAccept); }
        /// True without a callback.
        bool Answer(MessageBoxAction action) const;

        // The type is written in full because the member bears the same name and would hide it.
        UIMessageBox::MessageBoxType MessageBoxType = UIMessageBox::MessageBoxType::OK;
        OnMessageBoxAction OnMessageBoxActionCallback;
        // Runs after the row and the texts are set, so it may change what they show. May be empty.
        std::function<void()> OnMessageBoxShow;
        std::string MessageTitle;
        std::string MessageBody;
    };

    static void Describe(Fields<UIMessageBox>& fields);

    // Null when there is no parameter, so callers check it first.
    MessageBoxParam* MessageBoxParameter() { return Parameter<MessageBoxParam>(); }
    void SetMessageBoxParameter(MessageBoxParam parameter) { SetParameter(std::move(parameter)); }

    void OnOKClick() { Answer(MessageBoxAction::Accept); }
    void OnYesClick() { Answer(MessageBoxAction::Accept); }
    void OnCancelClick() { Answer(MessageBoxAction::Deny); }
    void OnNoClick() { Answer(MessageBoxAction::Deny); }

    void SetupData();

protected:
    void OnShowing() override;

private:
    // Unlike the record's `Answer`, this one also hides the box on a yes.
    void Answer(MessageBoxAction action);

    Ref<UIBexToggle> _rowOk;
    Ref<UIBexToggle> _rowOkCancel;
    Ref<UIBexToggle> _rowYesNo;
    Ref<UIBexToggle> _rowConfirmCancel;
    Ref<CanvasText> _txtTitle;
    Ref<CanvasText> _txtBody;
};
