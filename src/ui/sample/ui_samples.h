// Small examples of the framework's use, which no scene of the game holds.
#pragma once

#include "ui/popup/ui_popup.h"
#include "ui/view/ui_view.h"

class UIBasicSample : public Component {
public:
    static void Describe(Fields<UIBasicSample>& fields);

    void OnOpenPopupClick();
    void OnShowAlertClick();
};

/// Asks before it hides.
class UISamplePopup : public UIPopup {
public:
    static void Describe(Fields<UISamplePopup>& fields);

    void OnHideClick();
    void OnCancelClick() { Hide(false); }
};

/// The least that a view needs: its controller does the rest.
class UISampleView : public UIView {};
