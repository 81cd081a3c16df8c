/*
 * Holds the home scene's tab bar for callers that reach it through the singleton, and switches the
 * currency container off on creation.
 */
#include "screens/menu/ui_wen_global.h"

#include "screens/menu/tab_bar.h"

void UIWenGlobal::Describe(Fields<UIWenGlobal>& fields) {
    fields.Base<Component>();
    fields.Required("_uiMainMenu", &UIWenGlobal::_uiMainMenu);
    fields.Required("ObjCurrencyContainer", &UIWenGlobal::ObjCurrencyContainer);
}

TabBarGlobalManager& UIWenGlobal::MainMenu() const {
    return *_uiMainMenu;
}

void UIWenGlobal::OnCreate() {
    ManualSingletonMono::OnCreate();
    ObjCurrencyContainer->SetActive(false);
}
