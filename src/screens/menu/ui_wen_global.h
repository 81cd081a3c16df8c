// The frame of the home scene: its tab bar and its currency bars.
#pragma once

#include "foundation/singleton/singleton.h"

class TabBarGlobalManager;

class UIWenGlobal : public ManualSingletonMono<UIWenGlobal> {
public:
    static void Describe(Fields<UIWenGlobal>& fields);

    TabBarGlobalManager& MainMenu() const;

    /// Starts switched off: the bars read the player's data when they are enabled.
    Ref<SceneObject> ObjCurrencyContainer;

private:
    void OnCreate() override;

    Ref<TabBarGlobalManager> _uiMainMenu;
};
