/*
 * Follows building cards through unlocking, equipping and upgrading, with the small shop's tables
 * and a fresh player. Grants put gold and material into the player's data, an upgrade takes them
 * out again, and the notice badges are read after each change. The model's version serves as a
 * change counter: where it stands still, a refused call has left the deck alone.
 */
#include "engine/canvas/canvas_text.h"
#include "gamedata/small_shop.h"
#include "ui/notice/ui_notice_manager.h"

namespace {

using enum VelBuildingId;
using testing::ElementsAre;
using testing::FieldsAre;

struct Cards : SmallShop {
    static bool IsLit(const char* trigger) {
        return UINoticeManager<std::string>::Instance().GetNotice(trigger)->Status == NoticeStatus::Red;
    }
};

TEST_F(Cards, UnlockByStageAndKeepTheirLevelAndPlace) {
    Start();
    cards().SetBuildingLevel(Archer, 3);
    // A lower level is ignored: the card list below still shows Archer at 3.
    cards().SetBuildingLevel(Archer, 1);
    EXPECT_FALSE(cards().EquipBuilding(Cannoneer));
    EXPECT_TRUE(cards().UnequipBuilding(Archer));
    // Reaching stage 2 opens Cannoneer and also places it in the deck, which was empty after
    // Archer left.
    cards().UnlockBuilding(2);
    EXPECT_THAT(cards().GetEquippedBuildings(), ElementsAre(Cannoneer));
    EXPECT_THAT(cards().GetBuildingCards().LstItems,
                ElementsAre(FieldsAre(Archer, 3), FieldsAre(Cannoneer, 1)));
    EXPECT_EQ(cards().GetBuildingCards().GetRandomItems(10).size(), 2u);

    const int version = cards().Model().Version;
    // None of these may change the deck: place 1 and place -1 do not exist in a deck of one,
    // Cannoneer already stands at 0, and FrostMage is still locked.
    for (const auto& [id, index] : {std::pair(Archer, 1), {Archer, -1}, {Cannoneer, 0}, {FrostMage, 0}})
        cards().ChangeBuildingAtIndex(id, index);
    EXPECT_FALSE(cards().EquipBuilding(Cannoneer));
    EXPECT_FALSE(cards().UnequipBuilding(Archer));
    EXPECT_EQ(cards().Model().Version, version);

    cards().ChangeBuildingAtIndex(Archer, 0);
    EXPECT_THAT(cards().GetEquippedBuildings(), ElementsAre(Archer));
}

TEST_F(Cards, AnUpgradePaysThisLevelsPriceAndTheBadgeFollows) {
    Start();
    Grant("Gold:300;Mat_Archer:4");
    EXPECT_FALSE(IsLit("UpgradeBuilding"));
    // Material adds up to 4 + 9 = 13. The upgrade costs 5 of it and 100 gold, which leaves the 8
    // and the 200 checked below.
    Grant("Mat_Archer:9");
    EXPECT_TRUE(IsLit("UpgradeBuilding"));

    EXPECT_TRUE(cards().UpgradeBuildingCard(Archer));
    EXPECT_EQ(cards().GetBuildingLevel(Archer), 2);
    EXPECT_EQ(player().Gold().Value(), 200);
    EXPECT_EQ(cards().GetMatCount(VelBuildingMaterialId::Mat_Archer), 8);
    EXPECT_FALSE(IsLit("UpgradeBuilding")) << "the price is there, but no third level";

    Grant("EnhanceMat:10;equip_cap_0:1");
    EXPECT_TRUE(IsLit("UpgradeEquipment"));
}

TEST_F(Cards, AnUpgradeThatCannotBePaidSaysWhatIsLackingGoldFirst) {
    // The refusal text can be read just where an alert manager exists, so this scene supplies one
    // with a container and an inactive prefab to show messages from.
    game.SpawnJson(R"({"size": [1080, 1920],
        "components": {"UIManager": {"_alertEffectManager": "."},
                       "UIAlertEffectManager": {"alertContainer": "Toasts", "alertPrefab": "Toast"}},
        "children": [{"name": "Toasts"},
                     {"name": "Toast", "active": false,
                      "components": {"Image": {}, "UIAlertItemWithEffect": {"AlertMessage": "Text", "AlertBackground": "."}},
                      "children": [{"name": "Text", "components": {"CanvasText": {}}}]}]})");
    Start();
    const auto refusal = [this] {
        game.Run(5);
        EXPECT_FALSE(cards().UpgradeBuildingCard(Archer));
        game.Step();
        return game.Find<CanvasText>("Toasts/Text")->Text();
    };
    // Both are short here, 99 of 100 gold and 4 of 5 material, yet the message names gold. One
    // more gold brings the material message forward.
    Grant("Gold:99;Mat_Archer:4");
    EXPECT_EQ(refusal(), "Not enough gold to upgrade");
    Grant("Gold:1");
    EXPECT_EQ(refusal(), "Not enough material to upgrade");
    // A refusal for lack of material must not have taken the gold already.
    EXPECT_EQ(player().Gold().Value(), 100);
    EXPECT_EQ(cards().GetMatCount(VelBuildingMaterialId::Mat_Archer), 4);
}

TEST_F(Cards, AnUpgradeOfALockedCardOrWithoutAPriceIsRefused) {
    Start();
    Grant("Gold:999;Mat_Cannoneer:99;Mat_FrostMage:99");
    cards().UnlockBuilding(2);
    // At stage 2 FrostMage is still locked, whereas Cannoneer is open but has no price for its
    // next level. Plenty of gold and material rules out any other reason.
    EXPECT_FALSE(cards().UpgradeBuildingCard(FrostMage));
    EXPECT_FALSE(cards().UpgradeBuildingCard(Cannoneer));
    EXPECT_EQ(player().Gold().Value(), 999);

    cards().UnlockBuilding(3);
    EXPECT_FALSE(cards().CanUpgradeBuilding(FrostMage)) << "the badge counts no material for it";
    EXPECT_TRUE(cards().UpgradeBuildingCard(FrostMage));
}

}  // namespace
