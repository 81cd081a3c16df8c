/*
 * Checks how a unit chooses a target and walks to it, straight or with a navigation agent. The
 * follower searches a list of group levels in order, with bosses ahead of walkers, and keeps its
 * choice for a while. Each test places the follower with a few changed fields, then reads its
 * target, position and animation after a known number of ticks.
 */
#include "combat/mover/follow_target_controller.h"

#include <set>

#include "combat/duel_test.h"
#include "combat/view/unit_renderer.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using namespace TD;

class FollowTargetTest : public DuelTest {
protected:
    FollowTargetTest() {
        arena.Define(
            "boss",
            R"({"base": "arena/mouse", "components": {"Unit": {"_id": "boss", "_unitGroup": "Boss"}}})");
    }

    /// A unit at the origin that walks 1 a second, after bosses first, and reaches 0.5 without doing harm.
    void PlaceFollower(std::string_view fields = "") {
        // The fields go in front of other members, so a non-empty string needs a comma at its end.
        // The weapon's AttackSpeed of 0 keeps targets unharmed.
        arena.Define("follower", fmt::format(R"({{
            "base": "arena/tower",
            "components": {{
                "Unit": {{"_id": "follower", "_controller": ".", "_renderer": "View"}},
                "NavigationAgent": {{"enabled": false}},
                "FollowTargetController": {{
                    {} "_unit": ".", "_lstSortingTarget": [{{"GroupIds": ["Boss"]}}, {{"GroupIds": ["None", "Walker"]}}]
                }}
            }},
            "children": [
                {{"name": "View", "components": {{
                    "SkeletonAnimation": {{"Rig": "mice/mouse"}}, "UnitSkeletonRenderer": {{"_skeAnim": "."}}}}}},
                {{"name": "Weapon", "components": {{"Weapon": {{"_data": {{"AttackRange": 0.5, "AttackSpeed": 0}}}}}}}}
            ]}})",
                                             fields));
        unit = arena.Place("follower");
        mover = unit->Controller().As<FollowTargetController>();
    }

    std::string Animation() const {
        return unit->Renderer()->GetComponent<SkeletonAnimation>()->CurrentAnimation(0)->name;
    }

    Ref<Unit> unit;
    Ref<FollowTargetController> mover;
};

TEST_F(FollowTargetTest, ChoosesByPriorityThenNearnessAndKeepsItsChoiceForHalfASecond) {
    // With a radius of 100 every target is near enough, so the follower stays at the origin and
    // the distances hold.
    PlaceFollower(R"("_aroundRadius": 100,)");
    Mouse(9);
    const auto first = Mouse(0, 5);
    // Also 5 away, like the first; on a tie the mouse placed earlier wins.
    const auto asNear = Mouse(-5);
    Ticks(1);
    EXPECT_EQ(mover->Target(), first);

    const auto boss = arena.Place("boss", {30, 0});
    // Half a second is 16 ticks. On the 15th the old choice still stands, and on the 16th the
    // farther boss wins by its level.
    Ticks(14);
    EXPECT_EQ(mover->Target(), first);
    Ticks(1);
    EXPECT_EQ(mover->Target(), boss);

    boss->Die();
    first->GetObject().SetActive(false);
    // A target that died or was switched off is replaced at the next tick, without waiting out the
    // half second.
    Ticks(1);
    EXPECT_EQ(mover->Target(), asNear);

    const auto list = std::make_shared<std::vector<TargetWeight>>();
    mover->SetLstTargetWeight(list);
    mover->FindTarget(0, true);
    EXPECT_FALSE(mover->Target());
    // The mover shares the list and does not copy it, so an entry added afterwards counts in the
    // next search.
    list->push_back({{"Walker"}});
    mover->FindTarget(0, false);
    EXPECT_EQ(mover->Target(), asNear);
}

TEST_F(FollowTargetTest, ARandomChoiceReachesEveryCandidateOfTheFirstLevelThatHasAny) {
    PlaceFollower(R"("_targetFind": "Random",)");
    const std::set<Unit*> mice{Mouse(3).Get(), Mouse(6).Get(), Mouse(9).Get()};
    std::set<Unit*> chosen;
    // With even odds, 50 draws miss one of three mice about five times in a billion.
    for (int i = 0; i < 50; ++i) {
        mover->FindTarget(0, true);
        chosen.insert(mover->Target().Get());
    }
    EXPECT_EQ(chosen, mice);
}

TEST_F(FollowTargetTest, WalksStraightUntilItIsNearOrAWeaponHasATarget) {
    // The mouse will be 5 away and the stop comes at 2; the extra 0.01 absorbs rounding.
    PlaceFollower(R"("_aroundRadius": 2.01,)");
    Ticks(1);
    EXPECT_EQ(Animation(), "idle");

    Mouse(3, 4);
    Ticks(32);
    // One second at speed 1 along the direction (3, 4) / 5.
    EXPECT_THAT(PositionOf(unit), IsAt(0.6f, 0.8f));
    EXPECT_EQ(Animation(), "walk");
    Ticks(200);
    EXPECT_THAT(PositionOf(unit), IsAt(1.8f, 2.4f));
    EXPECT_EQ(Animation(), "idle");

    mover->SetAroundRadius(0);
    Ticks(200);
    // Without a radius it walks until the weapon has a target, which happens 0.75 from the mouse.
    // The tolerance is two ticks of walking.
    EXPECT_NEAR(glm::length(PositionOf(unit)), 5 - 0.75f, 2 * kTick);
}

TEST_F(FollowTargetTest, ItsAgentTakesItAroundAWallAndStandsStillWheneverTheUnitMust) {
    // The wall spans x from -2 to 4, so the way around its left end is the shorter one.
    game.SpawnJson(R"({"position": [0, 2], "components": {"NavigationObstacle":
        {"Shape": "Box", "Size": [6, 0.5], "Offset": [1, 0]}}})");
    PlaceFollower(R"("_agent": ".",)");
    const auto mouse = Mouse(0, 4);
    Ticks(2);
    EXPECT_NEAR(glm::length(PositionOf(unit)), 2 * kTick, 1e-4f);
    EXPECT_EQ(unit->Renderer()->GetTransform().LocalScale().x, -1);
    EXPECT_EQ(unit->GetTransform().Rotation(), kNoRotation);

    const Vec2 held = PositionOf(unit);
    manager.IsPause = true;
    Ticks(5);
    manager.IsPause = false;
    mover->ApplyControlled(true);
    // Called directly, because in the ticks further down the unit walks again without any call
    // that lifts the control.
    mover->UpdateDT(kTick);
    EXPECT_EQ(PositionOf(unit), held);

    float leftmost = 0;
    for (int i = 0; i < 300; ++i, Ticks(1)) leftmost = std::min(leftmost, PositionOf(unit).x);
    // It must pass the wall's end at -2 with more than 0.25 to spare.
    EXPECT_LT(leftmost, -2.25f);
    EXPECT_NEAR(glm::distance(PositionOf(unit), PositionOf(mouse)), 0.75f, 2 * kTick);

    unit->Reset();
    EXPECT_FALSE(mover->Target());
    EXPECT_FALSE(unit->GetComponent<NavigationAgent>()->IsEnabled());
}

}  // namespace
