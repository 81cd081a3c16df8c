/*
 * Drives the equipment grid and the item details popup through the popup manager, and checks both
 * what they show and what they change in the player's data. A test that needs its own table writes
 * it first, then starts the services, and only then adds items and opens a popup. The details
 * popup gets a callback that raises the fixture's counter, so a test can tell whether an action
 * reported a change.
 */
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/gamedata_test.h"
#include "screens/components.h"
#include "screens/equipment/equipment_views.h"
#include "screens/equipment/ui_equipment_grid.h"
#include "screens/equipment/ui_equipment_info_parts.h"
#include "screens/equipment/ui_equipment_item_info_popup.h"
#include "screens/equipment/ui_equipment_popup.h"
#include "ui/ui_manager.h"

namespace {

using enum EquipmentRarity;

/// Not a `ScreensTest`: a table can be replaced only before the services start.
class EquipmentScreens : public GamedataTest {
protected:
    void StartServices() {
        RegisterScreensComponents();
        game.Spawn("services");
        ConfigManager::Init();
        player().Setup().Result();
    }

    // Steps until the popup manager reports the popup as visible, so callers can look up its parts
    // at once; the wait throws after the default limit of RunUntil.
    void Show(const std::string& popup, UIParameter param = {}) {
        UIManager::ShowPopup(popup, std::move(param));
        game.RunUntil([&] { return static_cast<bool>(UIManager::GetVisiblePopup(popup)); });
    }
    UIEquipmentItemInfoPopup& ShowDetails(const EquipItemPtr& item) {
        Show("EquipmentItemInfo", UIEquipmentItemInfoPopup::Param{item, [this] { ++changes; }});
        return *game.Find<UIEquipmentItemInfoPopup>("EquipmentItemInfo");
    }

    std::string Cost() const { return game.Find<CanvasText>("Cost/Value")->Text(); }

    /// Each row as "<stat> <bonus>", and the rarity of its padlock if it has one.
    std::vector<std::string> Perks() const {
        std::vector<std::string> rows;
        for (const auto perk : game.Find("Perks").GetComponentsInChildren<UIEquipmentInfoPerk>()) {
            SceneObject& row = perk->GetObject();
            const auto text = [&](const char* name) {
                return row.Find(name)->GetComponent<CanvasText>()->Text();
            };
            rows.push_back(text("Name") + " " + text("Value"));
            const Ref<SceneObject> padlock = row.Find("Lock/Padlock");
            // The rarity is read back by comparing the padlock's sprite with the lock icon of each
            // rarity. A padlock that is inactive in the hierarchy adds nothing to the row.
            for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
                const SpritePtr icon = WenResourceManager::Instance()->GetEquipmentLockIcon(rarity);
                if (padlock->IsActiveInHierarchy() && padlock->GetComponent<Image>()->GetSprite() == icon)
                    rows.back() += " " + EnumName(rarity);
            }
        }
        return rows;
    }

    int changes = 0;
};

TEST_F(EquipmentScreens, TwoThousandItemsScrollOnAHandfulOfRows) {
    StartServices();
    Items items;
    for (int i = 0; i < 2000; ++i)
        items.push_back(player().EquipInven().AddItem("equip_cap", Common, 1, false));
    Show("Equipment");
    RecyclingList& grid = *game.Find<RecyclingList>("Equipment/Grid");
    // 2000 items in 400 rows make five cells a row, so the one item added further down needs row
    // 401.
    ASSERT_EQ(grid.RowCount(), 400);

    const Vec2 middle = game.PointOf("Equipment/Grid");
    game.Drag(middle, middle + Vec2{0, 300}, 0.1f);
    // The finger lifts while it moves and the list glides on, so row 0 is checked only after it
    // has come to rest.
    game.RunUntil([&] { return !grid.IsMoving(); });
    EXPECT_FALSE(grid.ShownRow(0));
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 1) << "a drag is no tap";

    grid.SetOffset(grid.MaxOffset());
    game.Step();
    EXPECT_EQ(ListedOn(game, "Equipment").back(), items.back());
    // At most five are in sight at once, and one is the template.
    EXPECT_LE(grid.GetObject().GetComponentsInChildren<UIEquipmentGridRow>(Search::All).size(), 6u);

    UIEquipmentPopup& screen = *game.Find<UIEquipmentPopup>("Equipment");
    screen.Refresh();
    EXPECT_EQ(grid.Offset(), grid.MaxOffset()) << "as many rows as before";
    Give("cap");
    screen.Refresh();
    EXPECT_EQ(grid.RowCount(), 401);
    // Seeing the first item again shows that a changed number of rows takes the list back to its
    // start, unlike the refresh before.
    EXPECT_EQ(ListedOn(game, "Equipment").front(), items.front());
}

TEST_F(EquipmentScreens, ALessonOpensTheFirstSpareItemIfThereIsOne) {
    StartServices();
    Show("Equipment");
    UIEquipmentPopup& screen = *game.Find<UIEquipmentPopup>("Equipment");
    screen.OnTutorialTapItem();
    game.Run(0.5f);
    EXPECT_FALSE(UIManager::GetVisiblePopup("EquipmentItemInfo"));

    Give("cap");
    // The Epic pot is added after the Common cap, so opening the pot shows that the rarity decides
    // and not the order of arrival.
    const EquipItemPtr rarest = Give("pot", Epic);
    screen.Refresh();
    screen.OnTutorialTapItem();
    game.Run(0.5f);
    EXPECT_EQ(game.Find<UIEquipmentItem>("EquipmentItemInfo/Item")->Info(), rarest);
}

TEST_F(EquipmentScreens, PerksRoundHalvesToEvenAndKeepNothingOfTheItemBefore) {
    WriteTable("ConfigEquipment",
               {
                   "equip_pistol|Weapon|Gun|Bang|10|0|AtkRate:0.125|HpRate:0.5;CritRate:0.145|CritDmg:0.4|"
                   "HpRate:0.135",
                   "equip_cap|Helmet|Cap|Soft|0|30|HpRate:0.1|AtkRange:0.2|HpRate:0.2|HpRate:0.3",
               });
    StartServices();
    UIEquipmentItemInfoPopup& details = ShowDetails(Give("pistol", Rare));
    // Halves go to the even neighbour: 12.5 becomes 12, 14.5 becomes 14 and 13.5 becomes 14. Of
    // the cell with two entries the row shows the second. The pistol is Rare, so the rows from
    // Epic upwards still carry a padlock.
    EXPECT_THAT(Perks(), testing::ElementsAre("Atk 12%", "CritRate 14% Epic", "CritDamage 40% Legendary",
                                              "Hp 14% Mythical"));
    // The table gives the pistol 10 and 0 and the cap 0 and 30; the stat that is zero must be
    // hidden.
    EXPECT_TRUE(game.IsShown("Stats/Attack"));
    EXPECT_FALSE(game.IsShown("Stats/HP"));

    details.Hide();
    game.Run(0.5f);
    ShowDetails(Give("cap", Mythical));
    // AtkRange leaves its row without name and value, so only the joining space remains. Text or
    // padlocks left over from the pistol would show up here.
    EXPECT_THAT(Perks(), testing::ElementsAre("Hp 10%", " ", "Hp 20%", "Hp 30%"));
    EXPECT_FALSE(game.IsShown("Stats/Attack"));
}

TEST_F(EquipmentScreens, AnItemThatIsGoneIsNeitherChargedForNorWorn) {
    StartServices();
    player().EnhanceMat().Add(50, "Test");
    const std::vector<EquipmentSlot> loadout = player().Equipment().Slots();
    const EquipItemPtr bow = Give("bow");
    ShowDetails(bow);
    player().EquipInven().RemoveItem(bow->Uid);

    // A tap throws if its button is hidden or covered, so both presses really reach the popup
    // although its item has left the inventory.
    game.Tap("Growth/Enhance");
    game.Tap("Wear/Equip");
    EXPECT_EQ(player().EnhanceMat().Value(), 50);
    EXPECT_EQ(player().Equipment().Slots(), loadout);
    EXPECT_EQ(changes, 0);
}

TEST_F(EquipmentScreens, TheCostFollowsTheMaterialBelowTheTopLevelAndWhileShown) {
    StartServices();
    // Counted before the popup opens, so that the last check can tell whether hiding it removed
    // every listener it added.
    const size_t listeners = player().EnhanceMat().OnChangeValue.ListenerCount();
    UIEquipmentItemInfoPopup& details = ShowDetails(Give("bow", Common, ConfigEquipmentLevel::MaxLevel - 1));
    player().EnhanceMat().Add(500, "Test");
    EXPECT_EQ(Cost(), "500/140");

    game.Tap("Growth/Enhance");
    EXPECT_TRUE(game.IsShown("MaxLevel"));
    EXPECT_FALSE(game.IsShown("Growth/Enhance"));
    const std::string lastCost = Cost();
    player().EnhanceMat().Add(1, "Test");
    EXPECT_EQ(Cost(), lastCost);
    // The button is hidden at the top level and a tap on it would throw, so the handler is called
    // directly.
    details.OnBtnEnhanceClick();
    // 500 less the 140 of the one upgrade, plus the 1 added later, is 361; the second click has
    // charged nothing.
    EXPECT_EQ(player().EnhanceMat().Value(), 361);
    EXPECT_EQ(changes, 1);

    details.Hide();
    EXPECT_EQ(player().EnhanceMat().OnChangeValue.ListenerCount(), listeners);
}

}  // namespace
