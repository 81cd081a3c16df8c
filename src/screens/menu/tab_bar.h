// The home scene's tabs. Each opens one page, and only the current tab's page is open.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "gamedata/define/enums.h"

class TabBarGlobalManager;
class UIBexTab;

NAMED_ENUM(TabBarState, Adventure, Equip, Talents, Shop);

class TabBarItem : public Component {
public:
    static void Describe(Fields<TabBarItem>& fields);

    TabBarState State() const { return _tabState; }

    void OnBtnClick();
    /// Highlights the tab and opens its popup. A tab without a popup does neither.
    void Active();
    /// Closes its popup, however far that has come in opening.
    void InActive();

private:
    TabBarState _tabState{};
    Ref<TabBarGlobalManager> _uiManager;
    Ref<UIBexTab> _uiTab;
    VelPopupName _popupName = VelPopupName::None;
};

class TabBarGlobalManager : public Component {
public:
    static void Describe(Fields<TabBarGlobalManager>& fields);

    /// Changing to the current tab closes its page and opens it anew. Throws for a state without a tab.
    void OnTabChange(TabBarState state);
    /// The first with that state, or null.
    Ref<TabBarItem> GetTab(TabBarState state) const;

private:
    std::vector<Ref<TabBarItem>> _lstTabs;
    Ref<TabBarItem> _curTab;
};
