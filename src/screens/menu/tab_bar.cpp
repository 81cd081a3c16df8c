/*
 * Keeps one tab of a bar current. A click on an item only passes its state to the manager, which
 * closes the tab it had, finds the first item with the new state and activates that one.
 */
#include "screens/menu/tab_bar.h"

#include <algorithm>

#include "ui/tab/ui_bex_tab.h"
#include "ui/ui_manager.h"

void TabBarItem::Describe(Fields<TabBarItem>& fields) {
    fields.Base<Component>();
    fields.Optional("_tabState", &TabBarItem::_tabState);
    fields.Optional("_uiManager", &TabBarItem::_uiManager);
    fields.Required("_uiTab", &TabBarItem::_uiTab);
    fields.Optional("_popupName", &TabBarItem::_popupName);
    fields.Handler("OnBtnClick", &TabBarItem::OnBtnClick);
}

void TabBarItem::OnBtnClick() {
    _uiManager->OnTabChange(_tabState);
}

void TabBarItem::Active() {
    if (_popupName == VelPopupName::None) return;
    _uiTab->OnBaseClick();
    UIManager::ShowPopup(EnumName(_popupName));
}

void TabBarItem::InActive() {
    UIManager::DismissPopup(EnumName(_popupName));
}

void TabBarGlobalManager::Describe(Fields<TabBarGlobalManager>& fields) {
    fields.Base<Component>();
    fields.Required("_lstTabs", &TabBarGlobalManager::_lstTabs);
}

void TabBarGlobalManager::OnTabChange(TabBarState state) {
    // Closing comes first, so choosing the current tab again dismisses its popup before showing it
    // anew. Before the first change _curTab is null and there is nothing to close.
    if (_curTab) _curTab->InActive();
    _curTab = GetTab(state);
    _curTab->Active();
}

Ref<TabBarItem> TabBarGlobalManager::GetTab(TabBarState state) const {
    const auto tab = std::ranges::find(_lstTabs, state, &TabBarItem::State);
    return tab == _lstTabs.end() ? nullptr : *tab;
}
