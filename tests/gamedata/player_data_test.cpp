/*
 * Covers what the player's data does over time: loading, saving, granting rewards, currencies,
 * energy and milestones. `Start` loads everything once, and after that the tests act through the
 * player manager and read back values, versions or announcements. Energy depends on the wall clock
 * and on a loop that ticks after about a second, so tests move the clock or run the game before
 * they look. One test restarts the game to compare the state before and after.
 */
#include "engine/core/time.h"
#include "foundation/save/number_stores.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/small_shop.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using PlayerData = SmallShop;

TEST_F(PlayerData, IsTheSameAfterARestart) {
    Start();
    // Joins the models into one text, so a single comparison after the restart covers them
    // together. A model left out here would go unchecked.
    const auto everything = [] {
        const BuildingCardModel& deck = cards().Model();
        return inventory().GetLocalModel().Json() + loadout().GetLocalModel().Json() +
               ToJson(deck.DctBuildingLevel) + ToJson(deck.DctBuildingMaterialInventory) +
               ToJson(deck.LstBuildingEquipped) + ToJson(LocalPlayerData::Currencies().Model()) +
               ToJson(player().Energy().Model()) + ToJson(player().Profile().Model()) +
               ToJson(player().Tutorial().Model());
    };
    // The body runs twice. The first pass plays, then hands its snapshot to `Restart`, and the
    // second pass finds it as the note from the last run.
    if (game.Restarts() == 0) {
        // Energy starts at 0 and is filled by the first tick of the loop. Without this wait the
        // subtraction of 5 below would have nothing to take from.
        game.Run(1.1f);
        Grant("Gold:150.5;EnhanceMat:30;Mat_Archer:6;equip_bow_1:3;equipR_Helmet_Mixed:2");
        ASSERT_TRUE(cards().UpgradeBuildingCard(VelBuildingId::Archer));
        // Item 0 is the starting weapon and 1 to 3 are the three bows. The list is copied because
        // the merge removes two entries from the live one.
        const std::vector<EquipItemPtr> items = inventory().Items();
        inventory().Enhance(items[1]->Uid);
        inventory().Merge(items[1]->Uid, {items[2]->Uid, items[3]->Uid});
        loadout().Equip(EquipmentType::Weapon, items[1]->Uid);
        player().Energy().Subtract(5);
        player().Profile().CompleteStage(2);
        player().Profile().SetFirstTimeLogin(false);
        player().Tutorial().SetFirstBattleComplete(true);
        cards().UnlockBuilding(2);
        return game.Restart(everything());
    }
    EXPECT_EQ(everything(), game.NoteFromLastRun());
    EXPECT_THAT(*inventory().Items().at(1), FieldsAre(testing::_, "equip_bow", 2, EquipmentRarity::Epic));
    EXPECT_EQ(loadout().GetWeaponEquipped(), WeaponId::Bow);
    EXPECT_EQ(cards().GetBuildingLevel(VelBuildingId::Archer), 2);
    // 150.5 less the 100 that Archer's upgrade costs.
    EXPECT_EQ(player().Gold().Value(), 50.5);
    EXPECT_EQ(player().Energy().Value(), 25);
    EXPECT_EQ(player().Profile().GetCurrentStage(), 3);
    EXPECT_FALSE(player().Profile().FirstTimeLogin());
    EXPECT_TRUE(player().Tutorial().IsCompleteFirstBattle());
    EXPECT_FALSE(player().Tutorial().IsCompleteDragBuilding());
}

TEST_F(PlayerData, IsSetUpOnceUnlessForced) {
    Start();
    // The last argument leaves the item unsaved, so a real reload would lose it. The plain `Setup`
    // that follows keeps it, which shows that nothing was loaded again.
    inventory().AddItem("equip_cap", EquipmentRarity::Common, 1, false);
    player().Setup().Result();
    EXPECT_EQ(inventory().Items().size(), 2u);

    game.Run(0.5f);
    player().Setup(true).Result();
    EXPECT_EQ(inventory().Items().size(), 1u) << "the unsaved item is gone";
    // The first loop would have ticked 0.5 s after the forced setup, the new one does so after 1
    // s. At 0.9 s an energy of 0 therefore means that the old loop is dead, and at 1.1 s the new
    // one has filled it.
    game.Run(0.9f);
    EXPECT_EQ(player().Energy().Value(), 0) << "the first loop has stopped";
    game.Run(0.2f);
    EXPECT_EQ(player().Energy().Value(), 30);
}

TEST_F(PlayerData, ABatchOfRewardsSavesTheInventoryOnce) {
    Start();
    const int version = inventory().Model().Version;
    // Gem is unknown and is dropped, while a quantity of 0 is still reported. The box turns into
    // the cap it drew, 1.5 bows become two with fresh uids in place of "old", and 2.9 material
    // counts as 2. The joined material names match no single material and are booked under None.
    // Material is granted but does not appear in the returned list.
    const auto granted = Grant(
        "Gold:2.5;EnhanceMat:0;Gem:5;equipR_Helmet_Best:1;equip_bow_1_2_old:1.5;Mat_archer:2.9;Mat_Archer,"
        "Mat_IceBramble:1");
    const std::vector<EquipItemPtr> items = inventory().Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_THAT(granted, ElementsAre(FieldsAre("Gold", ItemType::Gold, 2.5),
                                     FieldsAre("EnhanceMat", ItemType::EnhanceMat, 0),
                                     FieldsAre("equip_cap_4_1_" + items[1]->Uid, ItemType::Equipment, 1),
                                     FieldsAre("equip_bow_1_2_" + items[2]->Uid, ItemType::Equipment, 1),
                                     FieldsAre("equip_bow_1_2_" + items[3]->Uid, ItemType::Equipment, 1)));
    EXPECT_NE(items[2]->Uid, items[3]->Uid);
    EXPECT_EQ(inventory().Model().Version, version + 1);
    EXPECT_THAT(
        Entries(cards().Model().DctBuildingMaterialInventory),
        ElementsAre(Pair(VelBuildingMaterialId::Mat_Archer, 2), Pair(VelBuildingMaterialId::None, 1)));

    EXPECT_THAT(Grant("equip_cap_0:0"), testing::IsEmpty());
    EXPECT_EQ(inventory().Model().Version, version + 2) << "an empty batch of equipment saves too";

    player().AddItem({"equip_cap_0", ItemType::Equipment, 2}, SourceReason::Test);
    EXPECT_EQ(inventory().Model().Version, version + 4) << "a single grant saves each item";
}

TEST_F(PlayerData, ARewardOfUnknownEquipmentIsLoggedAndTheRestIsGranted) {
    Start();
    // One fault each: no rarity, an unknown item, a rarity without a row, a level past the last
    // one, and a box whose weights do not exist.
    for (const std::string id :
         {"equip_bow", "equip_spoon_0", "equip_bow_9", "equip_bow_0_4", "equipR_None_Gone"}) {
        EXPECT_THAT(Grant(id + ":2;Gold:1"), ElementsAre(FieldsAre("Gold", ItemType::Gold, 1)));
        game.ExpectError(id);
    }
    // Counts the raw model, because `Items` would hide an entry that has no rows.
    EXPECT_EQ(inventory().Model().Items.size(), 1u);
}

TEST_F(PlayerData, ACurrencyAnnouncesOnlyRealChanges) {
    Start();
    WenCurrency& gold = *player().GetCurrency(WenCurrencyName::Gold);
    std::vector<std::tuple<double, double, double>> heard;
    // The listener also reads the live value, to prove that it is already updated when the
    // announcement goes out.
    gold.OnChangeValue.Add(&player(),
                           [&](double from, double to) { heard.emplace_back(from, to, gold.Value()); });
    // Negative or zero amounts and an overdraft change nothing and are not announced, so just two
    // entries are heard.
    gold.Add(-5, "");
    gold.Add(100, "");
    EXPECT_FALSE(gold.Subtract(0, ""));
    EXPECT_TRUE(gold.Subtract(100, ""));
    EXPECT_FALSE(gold.Subtract(1, ""));
    EXPECT_THAT(heard, ElementsAre(FieldsAre(0, 100, 100), FieldsAre(100, 0, 0)));
    EXPECT_FALSE(player().GetCurrency(WenCurrencyName::Silver));
}

TEST_F(PlayerData, EnergyComesBackByWholeIntervals) {
    Start();
    PlayerEnergy& energy = player().Energy();
    // Moves the wall clock without running a frame, so recovery happens in the explicit call and
    // not in the loop.
    const auto after = [&energy](double seconds) {
        Time::SetWallClock(Time::WallClock() + seconds);
        energy.Recover();
        return energy.Value();
    };
    std::vector<int> heard;
    energy.OnEnergyChanged.Add(&player(), [&heard](int value) { heard.push_back(value); });

    EXPECT_EQ(after(0), 30);
    EXPECT_TRUE(energy.Subtract(20));
    EXPECT_FALSE(energy.Subtract(11));
    // One point takes 1440 s: three whole intervals lift 10 to 13, and the remaining 700 s are
    // lost. The next point therefore needs a full 1440 s, reached below as 1439 + 1.
    EXPECT_EQ(after(3 * 1440 + 700), 13);
    EXPECT_EQ(after(1439), 13) << "the 700 s were dropped";
    EXPECT_EQ(after(1), 14);
    EXPECT_EQ(after(-5000), 14) << "the clock was set back";
    energy.CheatFull();
    EXPECT_EQ(after(86'400), 30);
    // A day has passed at full energy without moving the time stamp, so one second after spending
    // 5 the whole amount returns.
    energy.Subtract(5);
    EXPECT_EQ(after(1), 30) << "the time spent full counts";
    EXPECT_THAT(heard, ElementsAre(30, 10, 13, 14, 30, 25, 30));
}

TEST_F(PlayerData, EnergyKeepsItsSavedCapWhateverItsTimeStamp) {
    // The stamp lies so far back that its distance from now does not fit in 64 signed bits. Energy
    // must still fill up, and to the saved cap of 12, not to the usual 30.
    SaveData::SaveText(
        "Energy", R"({"Capping": 12, "Pacing": 1, "Value": 3, "LastRecoverTime": -9223372036854775807})");
    Start();
    game.Run(1.1f);
    EXPECT_EQ(player().Energy().Value(), 12);
}

TEST_F(PlayerData, MilestonesGoByChapterAndThenDay) {
    WriteTable("ConfigMilestoneReward", {"1_1|1|1||1", "2_1|2|1||2", "2_2|2|2||3"});
    Start();
    PlayerMilestoneReward milestones;
    const auto nextAfter = [&milestones](int chapter, int day) {
        SaveData::SaveText("MilestoneReward",
                           fmt::format(R"({{"ClaimedChapter": {}, "ClaimedDay": {}}})", chapter, day));
        milestones.Load().Result();
        return milestones.GetCurMilestoneReward()->Id;
    };
    EXPECT_EQ(nextAfter(0, 0), "1_1");
    // When the last milestone is claimed, it stays the current one.
    EXPECT_EQ(nextAfter(2, 2), "2_2");
    EXPECT_EQ(nextAfter(2, 1), "2_2");

    // The claim stands at chapter 2, day 1. Progress rises to day 3 and is not pulled back by the
    // older 1/9. Claimable is what lies after the claim and within the progress: 2/3 is, but 2/1
    // is already claimed and 2/4 and 3/1 are not reached.
    milestones.Update(2, 3);
    milestones.Update(1, 9);
    EXPECT_TRUE(milestones.IsClaimed(1, 9));
    EXPECT_TRUE(milestones.IsCanClaim(2, 3));
    for (const auto& [chapter, day] : {std::pair(2, 1), {2, 4}, {3, 1}})
        EXPECT_FALSE(milestones.IsCanClaim(chapter, day));
}

}  // namespace
