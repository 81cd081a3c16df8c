/*
 * Follows an inventory through adding, spending and loading again under the same key, with its
 * count events and spend log collected in one list.
 */
#include "foundation/save/player_inventory.h"

#include "foundation/foundation_test.h"

namespace {

using Bag = PlayerInventory<std::string>;
using Inventories = FoundationTest;

TEST_F(Inventories, KeepTheirLimitAndSaveEachChange) {
    Bag bag("Bag");
    bag.Load();
    std::vector<std::string> heard;
    bag.OnCountChange.Add(&bag, [&](auto& id, int from, int to, auto&) {
        heard.push_back(fmt::format("{} {}>{}", id, from, to));
    });
    Bag::LogSpend = [&](auto&, int moved, int total, auto& reason) {
        heard.push_back(fmt::format("{} {} {}", reason, moved, total));
    };

    // 8 + 3 would pass the limit of 10, so the gem is refused and no item is created for it; 8 + 2
    // just fits.
    bag.SetLimit(10);
    EXPECT_TRUE(bag.Add("ore", 8, "", "shiny"));
    EXPECT_FALSE(bag.Add("gem", 3));
    EXPECT_FALSE(bag.GetItem("gem"));
    EXPECT_FALSE(bag.SetParam("gem", "red"));
    EXPECT_TRUE(bag.Add("gem", 2));
    EXPECT_FALSE(bag.Subtract("ore", 9));
    EXPECT_TRUE(bag.Subtract("ore", 8, "forge"));
    EXPECT_THAT(heard, testing::ElementsAre("ore 0>8", "gem 0>2", "ore 8>0", "forge 8 2"));

    const auto gift = std::make_shared<InventoryItem<std::string>>(5);
    Bag again("Bag");
    // Saved items win: ore keeps count 0 and its parameter, and only the unknown wood takes the
    // given item. The total stays 2, the saved gems, without the starting item.
    again.Load({{"ore", gift}, {"wood", gift}});
    EXPECT_EQ(again.GetCount("ore"), 0);
    EXPECT_EQ(again.GetParam("ore"), "shiny");
    EXPECT_EQ(again.GetItem("wood"), gift);
    EXPECT_EQ(again.GetTotal(), 2);
}

TEST_F(Inventories, RefuseAnAddThatWouldOverflow) {
    Bag bag("Bag");
    bag.Load({{"ore", std::make_shared<InventoryItem<std::string>>(INT32_MAX)}});
    EXPECT_FALSE(bag.Add("ore", 1));
    // Starting items are not in the total, so this still fits. One wood more would overflow it.
    EXPECT_TRUE(bag.Add("gem", INT32_MAX));
    EXPECT_FALSE(bag.Add("wood", 1));
}

}  // namespace
