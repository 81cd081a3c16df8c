// The battle's HUD and its hand of cards, on the second stage, where no lesson is in the way.
#include <set>

#include "battle/building/building.h"
#include "battle/hero/hero_controller.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "combat/camera/camera_follow.h"
#include "combat/unit/unit.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "play/play_test.h"
#include "screens/battle/ui_battle_popup.h"
#include "screens/battle/ui_building_battle_item.h"

namespace {

using enum VelBuildingId;

// These are places in the hand, not kinds of card. A re-roll changes what they hold, so tests look
// a card up with IdOf or Draw.
const std::string kCards[] = {"Battle/Card0", "Battle/Card1", "Battle/Card2"};
// Spots in world units. They go through OnScreen before a finger can use them.
constexpr Vec2 kFreeSpot{3.3f, 3};
constexpr Vec2 kOtherSpot{6.9f, 3};
constexpr int kSilver = 200;

// Plays the battle through touches and reads the outcome from the map, the silver and the HUD. A
// test opens the battle, gets a card with Draw, and then either drops it in one go or lifts it and
// ends the drag itself. Draw resets the silver, so an amount checked after it counts from kSilver
// and not from earlier purchases.
class BattleHud : public PlayTest {
protected:
    void Open(int stage = 2) {
        ReachStage(stage);
        OpenBattle();
        game.Run(0.5f);
    }

    UIBattlePopup& hud() { return *UIManager::GetVisiblePopup("Battle").As<UIBattlePopup>(); }
    static Map& map() { return *battle().GetMap(); }
    static size_t Count(VelBuildingId id) { return map().GetBuildingsByType(id).size(); }
    static int Price(VelBuildingId id) { return ConfigManager::BuildingCostBattle().GetById(id)->Cost; }

    static void SetSilver(int silver) {
        battle().SubSilver(battle().Silver());
        battle().AddSilver(silver);
    }

    static Vec2 OnScreen(Vec2 world) {
        return battle().GetCameraFollow()->GetCamera()->WorldToScreenPoint({world, 0});
    }
    // Worked out on each call, because both the current row and the camera can move after a cut.
    static Vec2 Forest() { return OnScreen({4.5f, map().GetCurrentTree()->GetTransform().Position().y}); }

    VelBuildingId IdOf(const std::string& card) {
        return game.Find<UIBuildingBattleItem>(card)->BuildingInfo().BuildingId;
    }

    /// Re-rolls until the hand has the card, and leaves the player with `kSilver`.
    std::string Draw(VelBuildingId id) {
        for (int roll = 0; roll < 50; ++roll) {
            // Set before each look at the hand, so that a re-roll can be paid for and a card found
            // at once still leaves exactly kSilver.
            SetSilver(kSilver);
            for (const std::string& card : kCards) {
                // A spent card is hidden but still there, so its id alone does not mean that it
                // can be played.
                if (game.IsShown(card) && IdOf(card) == id) return card;
            }
            game.Tap("Battle/Reroll");
            game.Run(0.4f);
        }
        throw std::runtime_error("Never dealt " + EnumName(id));
    }

    // Leaves the finger down. The caller has to lift or cancel it, or the drag goes on.
    void Lift(const std::string& card, Vec2 to, int finger = 0) {
        game.FingerDown(game.PointOf(card), finger);
        game.FingerMove(to, finger);
        game.Step(3);
    }

    void Drop(const std::string& card, Vec2 at) {
        game.Drag(card, at);
        // A drag can outlast the finger, so wait for the HUD to let go before the outcome is
        // checked.
        game.RunUntil([&] { return !hud().IsDragging(); });
        game.Step();
    }

    /// Towers of that kind in the world, a ghost included.
    size_t Visible(VelBuildingId id) {
        // Searches the world and not the map, since the map counts placed towers alone and a
        // dragged card's ghost is not among them.
        const auto all = game.Find("ObjectManager").GetComponentsInChildren<Building>();
        return std::ranges::count(all, id, [](Ref<Building> building) { return building->BuildingId(); });
    }
};

TEST_F(BattleHud, PlacesATowerAndMergesASecondIntoIt) {
    Open();
    const std::string first = Draw(Archer);
    Drop(first, OnScreen(kFreeSpot));
    ASSERT_EQ(Count(Archer), 1u);
    EXPECT_EQ(TextOf("Battle/Silver/Amount"), std::to_string(kSilver - Price(Archer)));
    EXPECT_FALSE(game.IsShown(first));

    // The first card is spent, so Draw re-rolls for this one and sets the silver back to 200. That
    // is why one price, not two, is missing at the end.
    Drop(Draw(Archer), OnScreen(kFreeSpot));
    ASSERT_EQ(Count(Archer), 1u);
    EXPECT_EQ(map().GetBuildingsByType(Archer)[0]->BuildingStar(), 2);
    // Neither the ghost nor the tower that was merged in may stay behind in the world.
    EXPECT_EQ(Visible(Archer), 1u);
    EXPECT_EQ(battle().Silver(), kSilver - Price(Archer));
}

TEST_F(BattleHud, AFlickLeavesTheOtherCardsCentred) {
    Open(1);
    // Lift runs three frames, and the finger goes up right after them, before the other cards have
    // had time to settle.
    Lift(kCards[0], OnScreen(kFreeSpot));
    game.FingerUp();
    game.Run(0.5f);
    ASSERT_EQ(Count(Archer), 1u);
    // The screen is 1080 wide, so two cards placed evenly about its middle have x positions that
    // add up to 1080.
    EXPECT_NEAR(game.PointOf(kCards[1]).x + game.PointOf(kCards[2]).x, 1080, 0.1f);
}

TEST_F(BattleHud, ReRollsForFifteenSilverAndDealsNoCardTwice) {
    Open();
    const std::string spent = Draw(Archer);
    Drop(spent, OnScreen(kFreeSpot));
    // One short of the price: the tap must neither take silver nor bring the spent card back.
    SetSilver(14);
    game.Tap("Battle/Reroll");
    game.Run(0.4f);
    EXPECT_EQ(battle().Silver(), 14);
    EXPECT_FALSE(game.IsShown(spent));

    std::set<VelBuildingId> seen;
    for (int roll = 0; roll < 12; ++roll) {
        SetSilver(15);
        game.Tap("Battle/Reroll");
        game.Run(0.4f);
        EXPECT_EQ(TextOf("Battle/Silver/Amount"), "0");
        EXPECT_TRUE(game.IsShown(spent));
        // A set drops duplicates, so three entries mean three different kinds in the hand.
        const std::set hand{IdOf(kCards[0]), IdOf(kCards[1]), IdOf(kCards[2])};
        EXPECT_EQ(hand.size(), 3u);
        seen.insert(hand.begin(), hand.end());
    }
    // Twelve rolls deal 36 cards, in which these four kinds are expected to turn up. Others may
    // appear as well.
    EXPECT_THAT(seen, testing::IsSupersetOf({Archer, Cannoneer, Axe, Wall_1}));
}

TEST_F(BattleHud, ARefusedDropCostsNothingAndTheCardComesBack) {
    Open();
    // This tower takes the free spot, so the Archer dropped there later meets another kind and
    // cannot merge.
    Drop(Draw(Cannoneer), OnScreen(kFreeSpot));
    const struct {
        const char* what;
        VelBuildingId id;
        // A screen position. The entries are worked out after Open because OnScreen needs the
        // battle's camera.
        Vec2 at;
    } drops[] = {
        {"on another kind", Archer, OnScreen(kFreeSpot)},
        {"in the forest", Archer, Forest()},
        {"in the shop", Archer, {100, 249}},
        {"an axe on the meadow", Axe, OnScreen({4.5f, 2})},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        const std::string card = Draw(drop.id);
        const Vec2 place = game.PointOf(card);
        Drop(card, drop.at);
        EXPECT_EQ(battle().Silver(), kSilver);
        // No Archer is ever placed here, so one in the world would be a ghost left over from the
        // drag.
        EXPECT_EQ(Visible(Archer), 0u);
        EXPECT_EQ(map().ExpandedIndex(), 0);
        EXPECT_TRUE(game.IsShown(card));
        EXPECT_LT(glm::distance(game.PointOf(card), place), 0.1f);
    }
}

TEST_F(BattleHud, ACardThatIsTooDearChangesColourAndStaysPut) {
    Open();
    const std::string card = Draw(Archer);
    SetSilver(Price(Archer));
    // Kept as the colour for exactly enough silver, since the same text is recoloured when one is
    // taken away.
    const Color affordable = game.Find<CanvasText>(card + "/Price/Amount")->GetColor();
    SetSilver(Price(Archer) - 1);
    EXPECT_NE(game.Find<CanvasText>(card + "/Price/Amount")->GetColor(), affordable);
    Lift(card, OnScreen(kFreeSpot));
    EXPECT_FALSE(hud().IsDragging());
}

TEST_F(BattleHud, TheAxeCutsRowAfterRowButNotTheLast) {
    Open();
    // Each pass asserts that the index has grown, and a failed assertion leaves the test, so a cut
    // that does nothing cannot loop for ever.
    while (map().CanExpand()) {
        const int cut = map().ExpandedIndex();
        const std::string axe = Draw(Axe);
        // The rows further up are reached by holding the card at the top of the screen.
        Lift(axe, {540, 1915});
        // Holding the card there gives the camera time to move up to the row before the finger
        // lets go.
        game.Run(1.5f);
        game.FingerUp();
        game.RunUntil([&] { return !hud().IsDragging(); });
        game.Run(0.1f);
        ASSERT_GT(map().ExpandedIndex(), cut);
        EXPECT_EQ(battle().Silver(), kSilver - Price(Axe));
    }
    // With no row left to cut, the axe is refused like any other bad drop: it costs nothing and
    // returns to the hand.
    const std::string axe = Draw(Axe);
    Drop(axe, {540, 1800});
    EXPECT_EQ(battle().Silver(), kSilver);
    EXPECT_TRUE(game.IsShown(axe));
}

TEST_F(BattleHud, ASecondFingerNeitherMovesNorDropsAnything) {
    Open();
    const std::string held = Draw(Archer);
    const std::string other = kCards[held == kCards[0] ? 1 : 0];
    // Down before the blocker is up, so the other card does hear this finger.
    game.FingerDown(game.PointOf(other), 1);
    Lift(held, OnScreen(kFreeSpot));
    game.FingerMove(OnScreen(kOtherSpot), 1);
    // The other card is still down in the shop, though its finger has moved up to the meadow.
    EXPECT_LT(game.PointOf(other).y, 250);
    game.FingerUp(1);
    EXPECT_EQ(battle().Silver(), kSilver);

    game.FingerUp();
    ASSERT_EQ(Count(Archer), 1u);
    // The spots are 3.6 apart, so a tolerance of 1 tells whether the tower followed the first
    // finger or the second.
    EXPECT_NEAR(map().GetBuildingsByType(Archer)[0]->GetTransform().Position().x, kFreeSpot.x, 1);
    EXPECT_FALSE(game.IsShown(held));
    EXPECT_TRUE(game.IsShown(other));
}

TEST_F(BattleHud, ADragThatIsCutShortCostsNothing) {
    Open();
    // The order matters to the loop: each ending leaves the battle in a state from which the next
    // pass calls Prepare, and the defeat comes last.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a cancelled touch", [&] { game.FingerCancel(); }},
        {"a new prepare phase", [] { battle().Prepare(); }},
        {"a wave", [] { battle().Play(); }},
        {"a defeat", [] { battle().Lose(); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        battle().Prepare();
        game.Run(0.5f);
        Lift(Draw(Archer), OnScreen(kFreeSpot));
        // Makes sure there is a ghost to remove. The check after end() runs no frame in between,
        // so the ghost has to go at once.
        ASSERT_EQ(Visible(Archer), 1u);
        end();
        EXPECT_EQ(Visible(Archer), 0u);
        // The finger is lifted after the drag has ended, and that late release must not place a
        // tower or take silver.
        game.FingerUp();
        game.Run(0.25f);
        EXPECT_EQ(Count(Archer), 0u);
        EXPECT_EQ(battle().Silver(), kSilver);
        // Found by its path, because hud() needs the popup to be visible and this also runs after
        // a defeat.
        EXPECT_FALSE(game.Find<UIBattlePopup>("Popups/Battle")->IsDragging());
    }
}

TEST_F(BattleHud, AWaveStartsOnceAndClosesTheShop) {
    Open();
    int starts = 0;
    battle().OnWaveBattle.Add(&battle(), [&] { ++starts; });
    const std::string card = Draw(Archer);
    // Pressed before the wave and held through its start, so that the move at the end tests a card
    // that was already under a finger.
    game.FingerDown(game.PointOf(card), 1);
    game.Tap("Battle/Fight");
    // Called directly, as a second click that arrives after the first has started the wave. It
    // must not start another.
    hud().OnBtnStartWaveClick();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(game.IsShown("Battle/Fight"));

    game.FingerMove(OnScreen(kFreeSpot), 1);
    EXPECT_FALSE(hud().IsDragging());
}

TEST_F(BattleHud, FollowsAWaveFromItsKillsToTheNextHand) {
    Open();
    EXPECT_THAT(TextOf("Battle/Wave"), testing::StartsWith("Wave 1/"));
    const std::string spent = Draw(Archer);
    Drop(spent, OnScreen(kFreeSpot));
    game.Tap("Battle/Fight");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsShown("Battle/Shop"));
    // The battle's events are raised by hand here and below, so the HUD is tested without waiting
    // for real kills.
    battle().OnEnemyKilledChanged.Invoke(3);
    EXPECT_FLOAT_EQ(game.Find<Slider>("Battle/Enemies")->Value(), 3.f / battle().TotalEnemyWave());

    battle().OnWavePassed.Invoke();
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Battle/Banner"));
    game.Screenshot("hud_wave_cleared");
    battle().Prepare();
    game.Run(1.6f);
    EXPECT_FALSE(game.IsShown("Battle/Banner"));
    EXPECT_FALSE(game.IsShown("Battle/Enemies"));
    // Prepare deals a new hand, which fills the place of the card spent before the wave.
    EXPECT_TRUE(game.IsShown(spent));
}

TEST_F(BattleHud, TwoLevelsAtOnceOfferOneAbilityAndTheLastLevelFillsTheBar) {
    Open();
    const auto& levels = ConfigManager::HeroLevel();
    const int third = levels.GetByLevel(3)->cumEXP;
    // From level 1 this passes level 2 and ends 7 points into level 3, so the bar shows 7 over the
    // distance from level 3 to level 4.
    battle().OnEXPReceive.Invoke(third + 7);
    EXPECT_EQ(TextOf("Battle/Hero/Level"), "Lv.3");
    const Ref<Image> fill = game.Find<Image>("Battle/Hero/Fill");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 7.f / (levels.GetByLevel(4)->cumEXP - third));

    RunUntilOpen("AbilityDrop");
    UIManager::GetVisiblePopup("AbilityDrop")->Hide();
    game.Run(2);
    // Two levels were gained in one go, yet no second offer follows once the first is closed.
    EXPECT_FALSE(IsOpen("AbilityDrop"));

    // Far past the last level there is no next total to measure against, so the bar is simply
    // full.
    battle().OnEXPReceive.Invoke(1'000'000);
    EXPECT_EQ(fill->FillAmount(), 1);
}

TEST_F(BattleHud, TheSkillButtonFiresOnlyWhenReadyAndCountsDown) {
    using State = HeroController::State;
    Open();
    const Ref<HeroController> hero = battle().Hero()->Controller().As<HeroController>();
    EXPECT_FALSE(game.IsShown("Skill"));
    game.Tap("Battle/Fight");
    game.Run(0.4f);
    EXPECT_TRUE(game.IsShown("Skill/Glow"));
    EXPECT_EQ(TextOf("Skill/Seconds"), "");

    game.Tap("Skill");
    // The seconds are rounded up: just under 2.3 left reads as 3.
    game.RunUntil([&] { return hero->GetActiveCoolDown() < 2.3f; });
    EXPECT_EQ(TextOf("Skill/Seconds"), "3");
    EXPECT_FALSE(game.IsShown("Skill/Glow"));
    game.Screenshot("hud_skill_active");

    game.RunUntil([&] { return hero->CurrentState() == State::CoolDown; });
    // Tapping during the cooldown must leave the state as it is, and the grey icon shows that the
    // skill is not ready.
    game.Tap("Skill");
    EXPECT_EQ(hero->CurrentState(), State::CoolDown);
    EXPECT_TRUE(GrayscaleEffect::IsOn(game.Find("Skill/Icon")));
    game.Screenshot("hud_skill_cooling");
}

TEST_F(BattleHud, EachLessonLetsOnlyItsOwnCardMove) {
    Open(1);
    const auto moves = [&](const std::string& card) {
        // The target lies in the shop, where a drop is refused, so trying a card does not spend it
        // or finish a lesson.
        Lift(card, {540, 240});
        const bool isDragging = hud().IsDragging();
        game.FingerUp();
        game.Run(0.3f);
        return isDragging;
    };
    EXPECT_FALSE(moves(kCards[1]));
    EXPECT_FALSE(moves(kCards[2]));
    Drop(kCards[0], OnScreen(kFreeSpot));
    // The first lesson is done, but this card stays locked and the wave cannot start until the
    // third card has been used on the forest.
    EXPECT_FALSE(moves(kCards[1]));
    EXPECT_FALSE(game.IsShown("Battle/Fight"));
    Drop(kCards[2], Forest());
    EXPECT_TRUE(moves(kCards[1]));
    EXPECT_TRUE(game.IsShown("Battle/Fight"));
    EXPECT_FALSE(game.IsShown("Battle/Reroll"));
}

// The parameter is the height of the screen in its own units, at the two ends of the range that a
// window can show without bars.
class BattleHudAtHeight : public BattleHud, public testing::WithParamInterface<int> {};

TEST_P(BattleHudAtHeight, DescribesTheDraggedCardAndCoversTheShopsButtons) {
    // Half the size in each direction: 540 pixels stand for the 1080 units of width, so the height
    // is halved too. Set before the battle opens, so that its screens are laid out for it.
    game.SetWindowSize(540, GetParam() / 2);
    Open();
    game.Run(2);
    Drop(Draw(Cannoneer), OnScreen(kFreeSpot));
    const std::string card = Draw(Archer);
    // More than the 15 of a re-roll, so an unchanged 40 after the taps means that the button was
    // covered and not that it was too dear.
    SetSilver(40);
    game.Run(1);
    game.Screenshot("hud_prepare_" + std::to_string(GetParam()));

    Lift(card, OnScreen(kOtherSpot));
    game.Run(0.3f);
    game.Screenshot("hud_drag_" + std::to_string(GetParam()));
    EXPECT_EQ(TextOf("Battle/Description/Text"),
              ConfigManager::NameDescription().GetById("Archer")->Description);
    for (const char* button : {"Battle/Reroll", "Battle/Fight"}) {
        // The first finger still holds the card, so the buttons are tried with a second one.
        game.FingerDown(game.PointOf(button), 1);
        game.FingerUp(1);
    }
    EXPECT_EQ(battle().Silver(), 40);
    EXPECT_EQ(battle().CurrentState(), BattleManager::State::Prepare);
    game.FingerUp();
    // The tower is on the map as soon as the finger goes up, with no frame run in between.
    EXPECT_EQ(Count(Archer), 1u);
    EXPECT_FALSE(game.IsShown("Battle/Description"));
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleHudAtHeight, testing::Values(1920, 2520));

}  // namespace
