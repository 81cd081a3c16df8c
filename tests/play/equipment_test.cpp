/*
 * Plays the equipment, item details, merge and hero stats screens by tapping, and compares what
 * they show with the player's items. Tests give the player items, open the screen with
 * OpenEquipment and keep the pointers, which serve both to find a cell to tap and to compare
 * lists. Spares, Candidates and Worn read the items back from the screens, in the order shown.
 * Where a test restarts the game, its body runs again and compares with a note from the first run.
 */
#include "battle/flow/battle_config.h"
#include "battle/hero/hero_controller.h"
#include "combat/unit/unit.h"
#include "gamedata/rules/vel_utils.h"
#include "play/play_test.h"
#include "screens/equipment/equipment_views.h"

namespace {

using enum EquipmentRarity;

class Outfitter : public PlayTest {
protected:
    // A new player is led straight into the first battle, as first_battle_test.cpp shows, and
    // would not come to the menu.
    Outfitter() { ReachStage(2); }

    void OpenEquipment() {
        Launch();
        RunUntilOpen("Adventure");
        TapWhenReady("Menu/EquipTab");
        RunUntilOpen("Equipment");
        // The page left behind must be gone too, before the tests tap on the new one.
        RunUntilClosed("Adventure");
    }
    void Open(const std::string& popup, std::string_view button) {
        // Does not wait for the button, which must be ready to be tapped.
        game.Tap(button);
        RunUntilOpen(popup);
    }
    void Inspect(const EquipItemPtr& item) {
        TapItem(game, "Equipment", item);
        RunUntilOpen("EquipmentItemInfo");
    }
    void Close(const std::string& popup) {
        game.Tap(popup + "/Close");
        RunUntilClosed(popup);
    }
    // A tap on a candidate toggles it. The first one picked becomes the base, the next two its
    // food.
    void Pick(const Items& items) {
        for (const EquipItemPtr& item : items) TapItem(game, "EquipmentMerge", item);
    }
    void Filter(int choice) {
        game.Tap("Filter/Open");
        // The choices are reached by their position in the drop-down: 0 lifts the filter, 1 shows
        // helmets and 4 shoes. A position past the end throws.
        const Transform& button = *game.Find("Filter/Choices").GetTransform().Children().at(choice);
        game.Tap(ScreenRectOf(button.GetObject().GetRect()).Center());
    }

    Items Spares() const { return ListedOn(game, "Equipment"); }
    Items Candidates() const { return ListedOn(game, "EquipmentMerge"); }
    // Null when the slot is empty, which shows as a hidden item cell.
    EquipItemPtr Worn(const std::string& slot) const {
        const std::string cell = "Equipment/" + slot + "/Item";
        return game.IsShown(cell) ? game.Find<UIEquipmentItem>(cell)->Info() : nullptr;
    }

    /// At both ends of the range of screen heights.
    void Photograph(const std::string& name) {
        game.Run(0.3f);
        // The lower height comes last, so the test goes on in a window of 540 by 960.
        for (const int height : {1260, 960}) {
            game.SetWindowSize(540, height);
            // Lets the layout follow the new size before the picture is taken.
            game.Step(2);
            game.Screenshot(height == 960 ? name : name + "_tall");
        }
    }
};

TEST_F(Outfitter, PutsGearOnAndTakesItOff) {
    const EquipItemPtr pot = Give("pot");
    const EquipItemPtr bow = Give("bow");
    OpenEquipment();
    const EquipItemPtr pistol = Worn("Weapon");
    // Worn gear is not among the spares, so the pistol is missing here and turns up once the bow
    // has replaced it.
    EXPECT_EQ(Spares(), (Items{pot, bow}));
    const double health = std::stod(TextOf("TotalHP/Value"));
    const double attack = std::stod(TextOf("TotalAttack/Value"));

    game.Tap("Equipment/Helmet");
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen("EquipmentItemInfo")) << "the slot is empty";

    for (const EquipItemPtr& item : {pot, bow}) {
        Inspect(item);
        game.Tap("Wear/Equip");
        EXPECT_TRUE(game.IsShown("Wear/Remove"));
        Close("EquipmentItemInfo");
    }
    EXPECT_EQ((Items{Worn("Helmet"), Worn("Weapon")}), (Items{pot, bow}));
    EXPECT_EQ(Spares(), Items{pistol});
    EXPECT_EQ(std::stod(TextOf("TotalHP/Value")), health + 55);
    // The bow's 22 comes in for the pistol's 10, a gain of 12. The helmet slot was empty, so the
    // pot's 55 health counts in full.
    EXPECT_EQ(std::stod(TextOf("TotalAttack/Value")), attack + 22 - 10);

    Open("EquipmentItemInfo", "Equipment/Helmet");
    game.Tap("Wear/Remove");
    EXPECT_EQ(Worn("Helmet"), nullptr);
    EXPECT_EQ(Spares(), (Items{pistol, pot}));
    EXPECT_EQ(std::stod(TextOf("TotalHP/Value")), health);
}

TEST_F(Outfitter, EnhancesUntilTheMaterialAndTheBadgesAreGone) {
    OpenEquipment();
    EXPECT_FALSE(game.IsShown("Menu/EquipTab/Badge"));
    // Added with the screen already open, so the badges have to appear without reopening it. 14
    // covers the first price of 10.
    player().AddListItem("EnhanceMat:14", SourceReason::BattleLose);
    const EquipItemPtr pistol = Worn("Weapon");
    EXPECT_TRUE(game.IsShown("Menu/EquipTab/Badge"));
    EXPECT_TRUE(game.IsShown("Equipment/Weapon/Upgrade"));
    Photograph("equipment_empty");

    Open("EquipmentItemInfo", "Equipment/Weapon");
    EXPECT_EQ(TextOf("EquipmentItemInfo/Cost/Value"), "14/10");
    game.Tap("Growth/Enhance");
    // 10 of the 14 are spent, and the next level costs 15. As 4 is not enough for that, the badges
    // go.
    EXPECT_EQ(TextOf("EquipmentItemInfo/Cost/Value"), "4/15");
    EXPECT_EQ(TextOf("Equipment/Weapon/Level"), "Level 2");
    EXPECT_FALSE(game.IsShown("Menu/EquipTab/Badge"));
    EXPECT_FALSE(game.IsShown("Equipment/Weapon/Upgrade"));

    game.Run(0.5f);
    game.Tap("Growth/Enhance");
    game.Run(0.3f);
    EXPECT_EQ(TextOf("toast/Text"), "Not enough enhance material!");
    // A refused enhancement costs nothing: neither the level nor the material has moved.
    EXPECT_EQ(pistol->Level, 2);
    EXPECT_EQ(player().EnhanceMat().Value(), 4);

    game.Tap("AddMaterial");
    // The button gives 100, on top of the 4 left.
    EXPECT_EQ(TextOf("EquipmentItemInfo/Cost/Value"), "104/15");
    EXPECT_TRUE(game.IsShown("Menu/EquipTab/Badge"));
}

TEST_F(Outfitter, SortsByRarityLevelAndTypeWithEqualsOldestFirst) {
    const EquipItemPtr boots = Give("boots", Rare, 1);
    const EquipItemPtr vest = Give("vest", Mythical, 1);
    const EquipItemPtr pot = Give("pot", Common, 3);
    const EquipItemPtr cap = Give("cap", Rare, 5);
    OpenEquipment();
    // The orders as repeated taps on the sort button bring them up; the fourth is the first again.
    // Boots come before the cap under Rarity although the cap has the higher level: both are Rare,
    // and the boots were given first. Under Type, pot and cap are both helmets, and again the
    // older one leads.
    const std::pair<std::string, Items> orders[] = {
        {"Rarity", {vest, boots, cap, pot}},
        {"Level", {cap, pot, boots, vest}},
        {"Type", {pot, cap, vest, boots}},
        {"Rarity", {vest, boots, cap, pot}},
    };
    for (const auto& [name, items] : orders) {
        EXPECT_EQ(TextOf("Equipment/Sort/Text"), name);
        EXPECT_EQ(Spares(), items) << name;
        game.Tap("Equipment/Sort");
        game.Run(0.5f);
    }
}

TEST_F(Outfitter, FiltersTheCandidatesUntilABaseIsPicked) {
    // A braced list is evaluated from left to right, so caps[0] is the older one.
    const Items caps{Give("cap"), Give("cap")};
    const EquipItemPtr rareCap = Give("cap", Rare);
    const EquipItemPtr boots = Give("boots");
    Give("pot", Mythical);
    OpenEquipment();
    // The worn weapon may be merged as well, while the mythical pot is left out of the candidates.
    const Items all{Worn("Weapon"), caps[0], caps[1], rareCap, boots};
    Open("EquipmentMerge", "Equipment/OpenMerge");
    EXPECT_EQ(Candidates(), all);

    Filter(1);
    EXPECT_EQ(Candidates(), (Items{caps[0], caps[1], rareCap}));
    // With a base picked, the list shrinks to it and its copies, the base first. The rare cap is
    // no copy, since its rarity differs.
    Pick({caps[1]});
    Filter(4);
    EXPECT_EQ(Candidates(), (Items{caps[1], caps[0]})) << "the base and its copies, whatever the filter says";
    // The second tap takes the base out again. The filter chosen in the meantime now applies,
    // which leaves the boots.
    Pick({caps[1]});
    EXPECT_EQ(Candidates(), Items{boots});
    Filter(2);
    EXPECT_TRUE(game.IsShown("EquipmentMerge/Empty"));
    Photograph("merge_empty");

    game.Tap("Filter/Open");
    // Aims at the place of the button, not at the button: the open drop-down takes the tap, and
    // the merge screen stays open for the next lines.
    game.Tap(game.PointOf("EquipmentMerge/Close"));
    EXPECT_FALSE(game.IsShown("Filter/Choices")) << "a tap elsewhere closes the drop-down";
    Filter(0);
    EXPECT_EQ(Candidates(), all);
}

TEST_F(Outfitter, MergesThreeIntoOneAndNoLongerSeesTheEaten) {
    const Items bows{Give("bow", Rare, 3), Give("bow", Rare), Give("bow", Rare), Give("bow", Rare)};
    OpenEquipment();
    Inspect(bows[0]);  // made first, the details must still open in front of the merge screen
    Close("EquipmentItemInfo");
    Open("EquipmentMerge", "Equipment/OpenMerge");
    Pick({bows[0], bows[1]});
    // Tapped with one food in place, which must change nothing.
    game.Tap(game.PointOf("Panel/Content/Merge"));
    EXPECT_EQ(Candidates(), bows) << "one food is too few";
    EXPECT_EQ(TextOf("AttackGain/Value"), "+11");

    // The base and two foods fill the recipe, so bows[3] finds no place.
    Pick({bows[2], bows[3]});  // one too many
    Photograph("merge_ready");
    // The result does not exist yet, so its details come without the actions.
    Open("EquipmentItemInfo", "Result/Preview");
    EXPECT_EQ(TextOf("EquipmentItemInfo/Tag/Text"), "Epic");
    EXPECT_FALSE(game.IsShown("EquipmentItemInfo/Actions"));
    Photograph("item_preview");
    Close("EquipmentItemInfo");

    // The first tap takes bows[1] out and the second puts bows[3] into the free place. The merge
    // then eats bows[2] and bows[3], and bows[1] is left over.
    Pick({bows[1], bows[3]});  // in place of the first food
    game.Tap("Panel/Content/Merge");
    // The base itself is raised, so the pointer from before the merge still stands for the result.
    EXPECT_EQ(bows[0]->Rarity, Epic);
    EXPECT_TRUE(game.IsShown("Recipe/Hint"));
    Close("EquipmentMerge");
    EXPECT_EQ(Spares(), (Items{bows[0], bows[1]}));
}

TEST_F(Outfitter, IsArmedForBattleAfterTakingTheWeaponOff) {
    OpenEquipment();
    Open("EquipmentItemInfo", "Equipment/Weapon");
    game.Tap("Wear/Remove");
    Close("EquipmentItemInfo");
    ASSERT_EQ(Worn("Weapon"), nullptr);

    game.Tap("Menu/AdventureTab");
    TapWhenReady("Adventure/Start");
    RunUntilScene("scene_battle");
    // An empty weapon slot still gives the hero a pistol, and a weapon to fire it with.
    EXPECT_EQ(battle().GetBattleConfig().HeroWeaponId, WeaponId::Pistol);
    EXPECT_TRUE(battle().Hero()->GetComponent<HeroController>()->WeaponNormal());
    EXPECT_FALSE(IsOpen("Equipment"));
}

TEST_F(Outfitter, FindsEverythingAsItWasAfterARestart) {
    // Puts the totals, the material, the four slots and the spares into one line, with "-" for an
    // empty slot. The first run hands it over as a note, and the second must arrive at the same
    // text.
    const auto describe = [&] {
        std::string text = TextOf("TotalAttack/Value") + " " + TextOf("TotalHP/Value");
        text += fmt::format(" {}", player().EnhanceMat().Value());
        for (const Items& items :
             {{Worn("Helmet"), Worn("Armor"), Worn("Weapon"), Worn("Shoes")}, Spares()}) {
            for (const EquipItemPtr& item : items)
                text += " " + (item ? VelUtils::GetFullEquipId(*item) : "-");
        }
        return text;
    };
    if (game.Restarts() > 0) {
        OpenEquipment();
        EXPECT_EQ(describe(), game.NoteFromLastRun());
        return;
    }

    const Items plates{Give("plate"), Give("plate"), Give("plate")};
    Give("wings", Epic);
    player().EnhanceMat().Add(30, "Test");
    OpenEquipment();
    Open("EquipmentMerge", "Equipment/OpenMerge");
    Pick(plates);
    game.Tap("Panel/Content/Merge");
    Close("EquipmentMerge");
    Inspect(plates[0]);
    game.Tap("Growth/Enhance");
    game.Tap("Wear/Equip");
    Close("EquipmentItemInfo");
    // Makes sure that there is something to compare: 10 of the 30 material spent, no helmet, and a
    // plate of rarity 1 and level 2 in the armor slot.
    ASSERT_THAT(describe(), testing::HasSubstr(" 20 - equip_plate_1_2_"));
    game.Restart(describe());
}

TEST_F(Outfitter, LooksThroughAFullWardrobe) {
    player().EnhanceMat().Add(22, "Test");
    // Equipped directly in the player's data, before the game starts, with the slot type looked up
    // by the item's id.
    for (const EquipItemPtr& item : {Give("antlers", Epic, 2), Give("vest", Rare, 4),
                                     Give("bow", Legendary, 7), Give("wings", Mythical, 10)})
        player().Equipment().Equip(ConfigManager::Equipment().GetById(item->Id)->Type, item->Uid);
    OpenEquipment();
    for (int i = 0; i < 4; ++i) game.Hold("Equipment/AddItems", 0.4f);
    // Eight full rows hold 40 items, and the last one needs a ninth.
    EXPECT_EQ(game.Find<RecyclingList>("Equipment/Grid")->RowCount(), 9) << "41 items in fives";
    // Enhanced gear may give fractions, which are shown with two decimals at most.
    EXPECT_THAT(TextOf("TotalHP/Value"), testing::MatchesRegex("[0-9]+(\\.[0-9]{1,2})?"));
    Photograph("equipment_full");

    Open("EquipmentItemInfo", "Equipment/Helmet");
    Photograph("item");
    Close("EquipmentItemInfo");
    Open("EquipmentItemInfo", "Equipment/Shoes");
    Photograph("item_max");
    Close("EquipmentItemInfo");

    Open("HeroStat", "Equipment/Stats");
    EXPECT_EQ(TextOf("HeroStat/Attack/Value"), TextOf("TotalAttack/Value"));
    EXPECT_EQ(TextOf("HeroStat/CritRate/Value"), "23%");
    EXPECT_EQ(TextOf("HeroStat/CritDamage/Value"), "205%");
    Photograph("hero_stats");
    Close("HeroStat");

    Open("EquipmentMerge", "Equipment/OpenMerge");
    game.Tap("Filter/Open");
    Photograph("merge_filter");
}

}  // namespace
