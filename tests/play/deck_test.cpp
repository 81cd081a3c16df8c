/*
 * Plays the deck screen by tapping and compares its slots, cards, badges and prices with the
 * player's building data. OpenDeck brings the player to a stage, opens the screen and names the
 * cells of the list Card0, Card1 and so on; the tests rely on these names, so it comes before any
 * tap on a card. Choose then goes through a card's details to equip or unequip it. Swap adds a
 * smaller deck that is already full, where equipping another card makes the player pick a slot to
 * replace.
 */
#include "engine/tween/tween.h"
#include "play/home_test.h"
#include "screens/deck/card_list.h"
#include "screens/deck/ui_tower_skeleton.h"
#include "ui/popup/ui_popup_manager.h"

using testing::Contains;
using testing::ElementsAre;
using enum VelBuildingId;

namespace {

class Deck : public HomeTest {
protected:
    void OpenDeck(int stage) {
        ComeHome(stage);
        game.Tap("Menu/TowersTab");
        RunUntilOpen("BuildingCard");
        // The names follow the order in which the cells are found. They let the tests use paths
        // such as "Card0/Level".
        const auto cells = game.Find("BuildingCard/Cards").GetComponentsInChildren<UIBuildingListItem>();
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->GetObject().SetName(fmt::format("Card{}", i));
    }

    /// Opens a card's details and presses a button there that closes them.
    void Choose(std::string_view card, const std::string& button) {
        TapWhenReady(card);
        RunUntilOpen("BuildingCardInfo");
        game.Tap("BuildingCardInfo/" + button);
        RunUntilClosed("BuildingCardInfo");
    }

    static PlayerBuildingData& cards() { return player().Building(); }
    // In the order of the slots, which the tests compare as well.
    static std::vector<VelBuildingId> equipped() { return cards().GetEquippedBuildings(); }
};

TEST_F(Deck, SaysWhenALockedCardComes) {
    OpenDeck(2);
    // The player stands at stage 2 and the card for stage 2 is still locked, so reaching the stage
    // is not enough.
    EXPECT_EQ(TextOf("Card2/Locked/Stage"), "Stage 2");
    EXPECT_EQ(TextOf("Card3/Locked/Stage"), "Stage 4");
    Screenshots("deck_new");

    game.Tap("Card4");
    // Gives the details time to open, so that the last check means something.
    game.Run(0.5f);
    EXPECT_THAT(TextsUnder("Toasts"), Contains("Unlock at stage 6"));
    EXPECT_FALSE(IsOpen("BuildingCardInfo"));
}

TEST_F(Deck, UpgradesACardWhileItsBadgesComeAndGoAndKeepsItOverARestart) {
    // The second run: the level, the gold left and the card taken out of the deck must have been
    // saved.
    if (game.Restarts() == 1) {
        OpenDeck(2);
        EXPECT_EQ(TextOf("Card0/Level"), "Lv.2");
        EXPECT_EQ(TextOf("Menu/Gold/Value"), "50");
        EXPECT_FALSE(game.IsShown("Card1/Deployed"));
        return;
    }
    LoadPlayer();
    player().AddListItem("Mat_Archer:5;Gold:150", SourceReason::Test);
    OpenDeck(2);
    EXPECT_TRUE(game.IsShown("TowersTab/Badge"));
    EXPECT_TRUE(game.IsShown("Card0/CanUpgrade"));
    EXPECT_FALSE(game.IsShown("Card1/CanUpgrade"));

    game.Tap("Card0");
    RunUntilOpen("BuildingCardInfo");
    // Owned against needed. The upgrade takes 2 of 5 materials and 100 of 150 gold, which leaves
    // the 3 and 50 shown next.
    EXPECT_THAT(TextsUnder("BuildingCardInfo/Price"), ElementsAre("5/2", "150/100"));
    game.Tap("BuildingCardInfo/Upgrade");
    EXPECT_THAT(TextsUnder("BuildingCardInfo/Price"), ElementsAre("3/3", "50/180"));
    Screenshots("card_info");
    // The 3 materials would do, but 50 gold is short of 180, so the card stays at level 2.
    game.Tap("BuildingCardInfo/Upgrade");
    EXPECT_THAT(TextsUnder("Toasts"), Contains("Not enough gold to upgrade"));

    game.Tap("BuildingCardInfo/Close");
    EXPECT_EQ(TextOf("Slot0/Level"), "Lv.2");
    EXPECT_FALSE(game.IsShown("TowersTab/Badge"));
    EXPECT_FALSE(game.IsShown("Card0/CanUpgrade"));
    // Leaves a change of the deck for the second run to find.
    Choose("Card1", "Unequip");
    game.Restart();
}

TEST_F(Deck, OffersNoUpgradeAtTheLastLevel) {
    ReachStage(8);
    // Level 10 is the last, so there is no next price to show. It is set before the screen opens.
    cards().SetBuildingLevel(FireWitch, 10);
    OpenDeck(8);
    game.Tap("Slot2");
    RunUntilOpen("BuildingCardInfo");
    EXPECT_FALSE(game.IsShown("BuildingCardInfo/Upgrade"));
    EXPECT_FALSE(game.IsShown("BuildingCardInfo/Price"));
    Screenshots("card_info_last");
}

TEST_F(Deck, UnequipsACardAndEquipsItIntoTheNextFreeSlot) {
    LoadPlayer();
    player().AddListItem("Mat_CCMage:5;Gold:150", SourceReason::Test);
    OpenDeck(8);
    Screenshots("deck_full");
    Choose("Slot0", "Unequip");
    // The cards behind a removed one move up, so the gap appears in the last slot and not in
    // Slot0.
    EXPECT_TRUE(game.IsShown("Slot4/Empty"));
    EXPECT_FALSE(game.IsShown("Card0/Deployed"));

    Choose("Card0", "Equip");
    // The Archer was first and comes back last, since the free slot is now at the end.
    EXPECT_THAT(equipped(), ElementsAre(Cannoneer, FireWitch, CCMage, IceBramble, Archer));
    EXPECT_TRUE(game.IsShown("Slot3/Picture"));
    EXPECT_FALSE(game.IsShown("Slot4/Picture"));
    EXPECT_TRUE(game.IsShown("Slot4/Archer"));
    // Five cards but four skeletons: IceBramble, now in Slot3, is shown as a picture.
    EXPECT_EQ(game.Find("BuildingCard/Deck").GetComponentsInChildren<UITowerSkeleton>().size(), 4u);
}

TEST_F(Deck, MayBeTakenIntoBattleEmpty) {
    OpenDeck(2);
    Choose("Slot0", "Unequip");
    // Slot0 again, because the second card has moved up into it.
    Choose("Slot0", "Unequip");
    Screenshots("deck_empty");
    game.Tap("Slot0");
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen("BuildingCardInfo"));

    game.Tap("Menu/AdventureTab");
    TapWhenReady("Adventure/Start");
    RunUntilScene("scene_battle");
    EXPECT_TRUE(IsOpen("Battle"));
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 1);
    game.Screenshot("battle_with_empty_deck");
}

/// Three slots, all taken, and the Spellbinder waiting to get in.
class Swap : public Deck {
protected:
    Swap() {
        game.WriteAsset("templates/small_deck.json", R"({"base": "deck/page", "children": [
            {"name": "Container/Deck", "components": {"UIBuildingSlotsPanel": {"_slots": ["Slot0", "Slot1", "Slot2"]}}}
        ]})");
        auto& links = game.Find<UIPopupDatabase>("Popups")->Database();
        // Goes in front of the existing entry of the same name, so that the small page is the one
        // opened.
        links.insert(links.begin(), {.name = "BuildingCard", .prefab = "small_deck"});
        ReachStage(5);
        // Leaves Archer, Cannoneer and FireWitch in the three slots and CCMage out of the deck.
        cards().UnequipBuilding(CCMage);
        OpenDeck(4);
        Choose("Card3", "Equip");
    }

    // Takes the shaking of Slot1 as the sign of a swap, and checks with each call that the cancel
    // button is shown exactly as long.
    bool IsSwapping() {
        const bool shakes = Tweens::IsTweening(game.Find("Slot1").GetTransform());
        EXPECT_EQ(game.Find("CancelSwap").IsActive(), shakes);
        return shakes;
    }
};

TEST_F(Swap, ReplacesTheTowerInTheTappedSlot) {
    EXPECT_TRUE(IsSwapping());
    Screenshots("deck_swap");
    game.Tap("Slot1");
    game.Run(0.5f);
    EXPECT_FALSE(IsSwapping());
    EXPECT_FALSE(IsOpen("BuildingCardInfo"));
    // The new card takes the very slot of the Cannoneer; the others do not move up.
    EXPECT_THAT(equipped(), ElementsAre(Archer, CCMage, FireWitch));
    EXPECT_TRUE(game.IsShown("Card3/Deployed"));

    // A cancel must not act on the slot chosen last time.
    Choose("Card1", "Equip");
    game.Tap("CancelSwap");
    game.Step();
    EXPECT_FALSE(IsSwapping());
    EXPECT_THAT(equipped(), ElementsAre(Archer, CCMage, FireWitch));
}

TEST_F(Swap, EndsWhenTheDeckIsLeft) {
    // Leaving the tab works like a cancel: the shaking stops and the deck stays as it was.
    game.Tap("Menu/AdventureTab");
    RunUntilClosed("BuildingCard");
    EXPECT_FALSE(IsSwapping());
    EXPECT_THAT(equipped(), ElementsAre(Archer, Cannoneer, FireWitch));
}

}  // namespace
