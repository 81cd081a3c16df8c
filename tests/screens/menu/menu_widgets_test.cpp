/*
 * Tests three menu widgets on the started services: a button that repeats while held, the tab bar,
 * and the reward popup. The first two are spawned from JSON written in the test, while the popup
 * is registered in the popup database under a name of its own and then shown like any other.
 */
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/recycling_list.h"
#include "engine/render/sprite_atlas.h"
#include "screens/menu/tab_bar.h"
#include "screens/menu/ui_advanced_button.h"
#include "screens/menu/ui_reward_popup.h"
#include "screens/reward/ui_wen_item.h"
#include "screens/screens_test.h"
#include "ui/popup/ui_popup_manager.h"
#include "ui/ui_manager.h"

namespace {

using MenuWidgets = ScreensTest;

TEST_F(MenuWidgets, AnAdvancedButtonRepeatsWhileHeldAndSwapsItsLook) {
    game.SpawnJson(R"({"base": "ui/canvas", "children": [{
        "name": "More", "size": [200, 200],
        "components": {"Image": {}, "UIAdvancedButton": {
            "UseHoldAction": true, "UseSwapEffect": true, "NormalText": "On", "DisableText": "Off",
            "NormalSprite": "ui/button_blue", "DisableSprite": "ui/button_gray"}},
        "children": [{"name": "On"}, {"name": "Off"}]}]})");
    const auto button = game.Find<UIAdvancedButton>("More");
    int repeats = 0;
    button->HoldAction.Add(button.Get(), [&] { ++repeats; });
    game.Step();
    game.FingerDown(game.PointOf("More"));
    // The finger stays down for about 1.25 s in fine steps, which gives exactly 3 repeats. The
    // later hold of 0.9 s adds none, so the first repeat takes longer than that.
    game.Step(250, 0.005f);
    game.FingerUp();
    EXPECT_EQ(repeats, 3);
    game.Hold("More", 0.9f);
    EXPECT_EQ(repeats, 3);

    // Off comes first and on second, so the normal look also has to be restored after the disabled
    // one.
    for (const bool isOn : {false, true}) {
        button->SetInteractable(isOn);
        game.Step();
        EXPECT_EQ(game.Find<Image>("More")->GetSprite(),
                  RequireSprite(isOn ? "ui/button_blue" : "ui/button_gray"));
        EXPECT_EQ(game.Find("More/On").IsActive(), isOn);
        EXPECT_EQ(game.Find("More/Off").IsActive(), !isOn);
    }
}

TEST_F(MenuWidgets, ATabWithoutAPopupOnlyClosesTheCurrentPage) {
    game.SpawnJson(R"({"base": "menu/shell", "children": [
        {"name": "TabBar/TowersTab", "components": {"TabBarItem": {"_popupName": "None"}}}]})");
    const auto bar = game.Find<TabBarGlobalManager>("TabBar");
    bar->OnTabChange(TabBarState::Adventure);
    game.Run(0.5f);
    // A page must be open at this point, or the count of 0 below would hold without anything
    // having been closed.
    ASSERT_EQ(UIManager::GetVisiblePopupCount(), 1);
    bar->OnTabChange(TabBarState::Talents);
    game.Run(0.5f);
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
    EXPECT_FALSE(game.Find("TowersTab/Selected").IsActive());
}

TEST_F(MenuWidgets, TheRewardPopupDealsItsEntriesIntoRows) {
    game.Find<UIPopupDatabase>("Popups")->Database().push_back({.name = "Gifts", .prefab = "menu/reward"});
    // Three entries fill a row: 7 are dealt as 3, 3 and 1, and 9 fill the last row too. With 2
    // there is a single row that is not full, and only that one is centred.
    const struct {
        int entries;
        int rows;
        size_t inLastRow;
        Alignment alignment;
    } cases[] = {{7, 3, 1, Alignment::MiddleLeft},
                 {9, 3, 3, Alignment::MiddleLeft},
                 {2, 1, 2, Alignment::MiddleCenter}};
    for (const auto& [entries, rows, inLastRow, alignment] : cases) {
        SCOPED_TRACE(entries);
        UIRewardPopup::Param param;
        // The amounts count up from 1, so the text of the last cell equals the number of entries
        // if the order is kept.
        for (int i = 1; i <= entries; ++i) param.LstInfos.push_back({"Gold", ItemType::Gold, 1.0 * i});
        UIManager::ShowPopup("Gifts", param);
        game.Run(0.5f);
        game.Screenshot(fmt::format("rewards_{}", entries));

        const auto list = game.Find("Gifts").GetComponentInChildren<RecyclingList>();
        ASSERT_EQ(list->RowCount(), rows);
        const Ref<SceneObject> last = list->ShownRow(rows - 1);
        EXPECT_EQ(last->GetComponentsInChildren<UIWenItem>().size(), inLastRow);
        EXPECT_EQ(last->GetComponentsInChildren<CanvasText>().back()->Text(), std::to_string(entries));
        EXPECT_EQ(last->GetComponent<GridLayout>()->ChildAlignment(), alignment);
        // The next case shows the same popup with other entries, so this one has to go first.
        UIManager::HideAllPopups(true);
    }
}

}  // namespace
