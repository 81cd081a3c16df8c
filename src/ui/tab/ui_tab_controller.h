// Pairs tabs with their panels by index, which is also the number of the tab's value in an enumeration.
// Derive a class for each enumeration and register it.
#pragma once

#include "foundation/toggle/bex_toggle.h"
#include "ui/tab/ui_bex_tab.h"

template <class T>
    requires std::is_enum_v<T>
class UITabController : public Component {
public:
    static void Describe(Fields<UITabController>& fields) {
        fields.template Base<Component>();
        fields.Optional("OnTabShow", &UITabController::OnTabShow);
        fields.Required("_tabs", &UITabController::_tabs);
        fields.Required("_bexTglTabContents", &UITabController::_bexTglTabContents);
        fields.Handler("ShowTab", &UITabController::ShowTab);
        fields.Handler("ShowTabContent", &UITabController::ShowTabContent);
    }

    T CurTab() const { return _curTab; }

    /// Selects the tab and shows its panel. An index out of range throws.
    void ShowTab(int tabIndex) {
        _tabs.at(tabIndex)->OnBaseClick();
        ShowTabContent(tabIndex);
    }

    /// The panel alone, for a tab that has just selected itself.
    void ShowTabContent(int tabIndex) {
        BexToggle& panel = *_bexTglTabContents.at(tabIndex);
        _curTab = static_cast<T>(tabIndex);
        panel.Show();
        OnTabShow.Invoke(_curTab);
    }

    Event<T> OnTabShow;

private:
    std::vector<Ref<UIBexTab>> _tabs;
    std::vector<Ref<BexToggle>> _bexTglTabContents;  // one group
    T _curTab{};
};
