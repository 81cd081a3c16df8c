// A new player's first minutes: led into the battle, through both drags, and on to a win.
#include "battle/building/building.h"
#include "battle/hero/hero_controller.h"
#include "battle/map/map.h"
#include "combat/unit/unit.h"
#include "engine/render/screen.h"
#include "play/play_test.h"
#include "tutorial/first_battle/tut_drag_building.h"
#include "tutorial/step/tutorial_manager.h"
#include "tutorial/step/tutorial_step.h"

namespace {

using State = BattleManager::State;

constexpr std::string_view kHand = "Tutorial/Hand";
constexpr std::string_view kHighlight = "Battle/Highlight";
constexpr std::string_view kStartWave = "Battle/Fight";
constexpr std::string_view kPause = "Battle/Pause";
constexpr std::string_view kSkill = "JoystickCanvas/Skill";
// The shop takes up the screen from y = 0 to here. The hand must end its stroke beyond it, or it
// would show a drop in the shop.
constexpr float kShopHeight = 250;

class FirstBattle : public PlayTest {
protected:
    // Where a drag starts and ends, in screen coordinates.
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    // No tap is needed: a new player is taken from the launch into the battle.
    void Arrive() {
        Launch();
        RunUntilScene("scene_battle");
        RunUntilOpen("Battle");
    }

    bool HandIsShown() const { return game.Find(kHand).IsActiveInHierarchy(); }

    /// Waits for the hand to appear, and watches one glide.
    Stroke WatchTheHand(std::string_view picture = {}) {
        // The start of the stroke is read as soon as the hand appears, so the hand must be hidden
        // before this is called. Otherwise the point would lie somewhere along the glide.
        game.RunUntil([&] { return HandIsShown(); });
        const Vec2 from = game.PointOf(kHand);
        game.Run(0.4f);
        if (!picture.empty()) game.Screenshot(fmt::format("{}_{}", picture, Screen::Size().y));
        // With the 0.4 s above this makes 1.45 s, when the hand rests at its goal. A change to the
        // length of the glide has to be followed here.
        game.Run(1.05f);
        return {from, game.PointOf(kHand)};
    }

    void FollowTheHand(std::string_view picture = {}) {
        const Stroke stroke = WatchTheHand(picture);
        // The hand has to point at the highlighted spot, to within 5 units.
        EXPECT_LT(glm::distance(stroke.to, game.PointOf(kHighlight)), 5);
        EXPECT_TRUE(
            Rect(0, kShopHeight, Screen::Size().x, Screen::Size().y - kShopHeight).Contains(stroke.to));
        // Drags exactly where the hand went, so the lesson passes only if the hand shows a stroke
        // that works.
        game.Drag(stroke.from, stroke.to);
        EXPECT_FALSE(HandIsShown());
    }

    // Puts a finger down, pulls it 120 units in the given direction and holds it there for the
    // given time. The direction should have length 1.
    void Steer(Vec2 direction, float seconds) {
        const Vec2 grip{300, 500};
        game.FingerDown(grip);
        game.FingerMove(grip + direction * 120.f);
        game.Run(seconds);
        game.FingerUp();
    }

    Ref<TutDragBuilding> guide() const {
        return game.Find("Battle").GetComponentInChildren<TutDragBuilding>(Search::All);
    }
    static Ref<HeroController> hero() { return battle().Hero()->GetComponent<HeroController>(); }
    static size_t Archers() { return battle().GetMap()->GetBuildingsByType(VelBuildingId::Archer).size(); }
};

TEST_F(FirstBattle, ANewPlayerFollowsTheHandFightsAndWins) {
    // The second run: two seconds after the launch the player is still at home, and stage, gold
    // and materials are as the first run left them.
    if (game.Restarts() > 0) {
        Launch();
        game.Run(2);
        EXPECT_EQ(Scenes::Get().CurrentName(), "scene_main") << "the lessons are over";
        EXPECT_EQ(player().Profile().GetCurrentStage(), 2);
        EXPECT_FALSE(player().Profile().FirstTimeLogin());
        EXPECT_EQ(std::to_string(player().Gold().Value()), game.NoteFromLastRun());
        EXPECT_EQ(player().Building().GetMatCount(VelBuildingMaterialId::Mat_Archer), 2);
        return;
    }
    Arrive();
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 1) << "the home page has gone";
    const double gold = player().Gold().Value();
    FollowTheHand();
    // Waves cannot be started between the two lessons.
    EXPECT_FALSE(game.IsShown(kStartWave));
    FollowTheHand();

    TapWhenReady(kStartWave);
    const Vec3 home = battle().Hero()->GetTransform().Position();
    Steer({0, 1}, 1);
    EXPECT_GT(battle().Hero()->GetTransform().Position().y, home.y + 1);
    TapWhenReady(kSkill);
    EXPECT_EQ(hero()->CurrentState(), HeroController::State::Active);

    int abilities = 0;
    // Each round plays at least a second, up to 300 rounds. It takes the abilities offered and
    // starts the next wave when the button is there; the towers and the hero do the rest.
    for (int second = 0; second < 300 && battle().CurrentState() != State::Complete; ++second) {
        if (IsOpen("AbilityDrop")) {
            TapWhenReady("AbilityDrop/Offer");
            RunUntilClosed("AbilityDrop");
            ++abilities;
        } else if (battle().CurrentState() == State::Prepare && game.IsShown(kStartWave)) {
            TapWhenReady(kStartWave);
        }
        game.Run(1);
    }
    // The loop also ends on a defeat or when the rounds run out, so the win is settled here.
    RunUntilOpen("BattleWin");
    EXPECT_GT(abilities, 0);
    EXPECT_GE(player().Gold().Value(), gold + 250);

    TapWhenReady("BattleWin/Continue");
    RunUntilScene("scene_main");
    game.Restart(std::to_string(player().Gold().Value()));
}

class FirstBattleOnScreen : public FirstBattle, public testing::WithParamInterface<int> {};

TEST_P(FirstBattleOnScreen, BothDragsWorkWhereTheHandPoints) {
    // Half the screen height, to go with a width of 540: 1920 gives 960 and 2520 gives 1260. Set
    // before the launch, so that the battle opens at this size.
    game.SetWindowSize(540, GetParam() / 2);
    Arrive();
    FollowTheHand("guide_tower");
    // The first drag builds a tower, the second expands the map to index 1.
    EXPECT_EQ(Archers(), 1u);
    FollowTheHand("guide_axe");
    game.RunUntil([&] { return !guide()->HasTutorial; });
    EXPECT_EQ(battle().GetMap()->ExpandedIndex(), 1);
    EXPECT_FALSE(HandIsShown() || game.IsShown(kHighlight));
    game.RunUntilTouchable(kStartWave);
}

INSTANTIATE_TEST_SUITE_P(Heights, FirstBattleOnScreen, testing::Values(1920, 2520),
                         testing::PrintToStringParamName());

TEST_F(FirstBattle, AFailedDragBringsTheSameLessonBack) {
    Arrive();
    const Stroke stroke = WatchTheHand();
    // Lets go 60 units above the start, too early for the drop to count.
    game.Drag(stroke.from, stroke.from + Vec2(0, 60));
    game.Run(1.3f);
    // The hand must have gone first; FollowTheHand then waits for it to come back with the same
    // step.
    EXPECT_FALSE(HandIsShown());
    EXPECT_EQ(guide()->CurStepIndex(), 0);
    FollowTheHand();
    EXPECT_EQ(Archers(), 1u);
}

TEST_F(FirstBattle, QuittingTakesTheHandAwayAndTheLessonsStartOver) {
    Arrive();
    FollowTheHand();
    // Brings up the hand of the second lesson, so that the player quits while it is showing.
    WatchTheHand();
    game.Tap(kPause);
    TapWhenReady("BattleSetting/Quit");
    TapWhenReady("MessageBox/RowYesNo/Yes");
    RunUntilOpen("BattleDefeat");
    // Leaves time for a hand that would come back over the defeat screen.
    game.Run(2);
    EXPECT_FALSE(HandIsShown());

    game.Tap("BattleDefeat/Home");
    // The home scene is just passed through: with the lessons unfinished, the game goes on into a
    // new battle.
    game.RunUntil([] { return Scenes::Get().CurrentName() == "scene_main"; });
    RunUntilScene("scene_battle");
    FollowTheHand();
    // One tower and not two, so the battle has begun afresh.
    EXPECT_EQ(Archers(), 1u);
}

TEST_F(FirstBattle, TheStandAloneSceneExplainsEachDrag) {
    OpenBattle("scene_firstbattle");
    // Asks anew each time, since the step changes with the drags and is null once the lessons are
    // over.
    const auto step = [] { return TutorialManager::Instance()->CurrentStep(); };
    EXPECT_EQ(step()->Step(), "FirstBattle_DragGuide");
    FollowTheHand("tip_tower");
    FollowTheHand("tip_axe");
    EXPECT_EQ(step()->Step(), "FirstBattle_DragAxe");
    game.RunUntil([&] { return !step(); });
    EXPECT_FALSE(game.IsShown("Tip/Bubble"));
}

}  // namespace
