/*
 * Checks how weapon views aim, move and animate, and how a radar draws its range. PlaceView builds
 * a tower around the view under test, and PutTargetAt moves the mouse and lets the game run so
 * that the weapon can turn to it. Attacks are requested from the view directly, because the weapon
 * does not attack by itself.
 */
#include "combat/view/weapon_renderer.h"

#include "combat/duel_test.h"
#include "combat/view/radar_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using namespace TD;

class WeaponRendererTest : public DuelTest {
protected:
    /// On a tower at (1, 1) that never attacks by itself. The view has a child "Gun".
    void PlaceView(std::string_view components) {
        const auto tower =
            game.SpawnJson(fmt::format(R"({{"base": "arena/tower", "position": [1, 1], "children": [
            {{"name": "Weapon", "components": {{"Weapon": {{"_renderer": "View", "_data": {{"AttackSpeed": 0}}}}}}}},
            {{"name": "Weapon/View", "components": {{{}}}, "children": [{{"name": "Gun"}}]}}]}})",
                                       components));
        // The tower was spawned by the game and not by the manager, so it has to be added before
        // it can play.
        manager.AddUnit(tower->GetComponent<Unit>())->Play();
        view = tower->GetComponentInChildren<WeaponRenderer>();
    }

    void PutTargetAt(Vec2 fromTower) {
        // Adding 1 to both coordinates turns the offset into a world position, as the tower stands
        // at (1, 1).
        mouse->GetTransform().SetPosition({fromTower + 1.f, 0});
        Ticks(2);
    }

    /// Where the art's x axis points, and its y axis.
    static Vec2 Muzzle(const Transform& part) { return part.LocalToWorld().xAxis; }
    static Vec2 Top(const Transform& part) { return part.LocalToWorld().yAxis; }

    // Starts far away, so that the weapon has no target until PutTargetAt brings the mouse near.
    Ref<Unit> mouse = Mouse(50);
    Ref<WeaponRenderer> view;
};

TEST_F(WeaponRendererTest, PointsAtItsTargetAndStaysUprightByMirroring) {
    PlaceView(R"("WeaponSpriteRenderer": {"_weapon": ".."})");
    const Transform& part = view->GetTransform();
    PutTargetAt({-2.4f, 1.8f});
    EXPECT_THAT(Muzzle(part), IsAt(-0.8f, 0.6f));
    // Turned to (-0.8, 0.6), the art's y axis would point down to (-0.6, -0.8); mirroring brings
    // it upright.
    EXPECT_THAT(Top(part), IsAt(0.6f, 0.8f));
    PutTargetAt({2, 0});
    EXPECT_THAT(Top(part), IsAt(0, 1));

    view->SetIsFlip(false);
    PutTargetAt({-2, 0});
    EXPECT_THAT(Muzzle(part), IsAt(-1, 0));
    EXPECT_THAT(Top(part), IsAt(0, -1));

    view->SetRotateToTarget(false);
    PutTargetAt({0, 2});
    EXPECT_THAT(Muzzle(part), IsAt(-1, 0));
}

TEST_F(WeaponRendererTest, AHeroGunMovesRoundItsEllipseAtEachAttack) {
    PlaceView(R"("HeroWeaponSpriteRenderer": {"_weapon": "..", "_center": "/", "_transMove": "Gun"})");
    const Transform& gun = game.Find("Gun").GetTransform();
    view->Attack("");
    PutTargetAt({0, 3});
    // The attack had no target, and a target that comes later does not move the gun until the next
    // attack.
    EXPECT_THAT(gun.Position(), IsAt(1, 1));

    view->Attack("");
    EXPECT_THAT(gun.Position(), IsAt(1, 1.75f));
    EXPECT_THAT(Muzzle(gun), IsAt(0, 1));
    PutTargetAt({3, 0});
    view->Attack("");
    // The gun moves 0.75 from the centre upwards but just 0.2 sideways.
    EXPECT_THAT(gun.Position(), IsAt(1.2f, 1));
}

TEST_F(WeaponRendererTest, ASkeletonIdlesASecondAfterItsLastAttackAndNeverWithoutOne) {
    // Reads `view` at each call, so it also works after the second PlaceView.
    const auto animation = [&] { return view->GetComponent<SkeletonAnimation>()->CurrentAnimation(0)->name; };
    PlaceView(R"("SkeletonAnimation": {"Rig": "mice/mouse"},
                 "WeaponSkeletonRenderer": {"_weapon": "..", "_skeletonAnim": "."})");
    view->Attack("hit");
    Ticks(20);
    EXPECT_EQ(animation(), "hit");
    view->Attack("");
    // 51 ticks after the first attack but 31 after the second, so the wait has started again.
    Ticks(31);
    EXPECT_EQ(animation(), "atk");
    Ticks(1);
    EXPECT_EQ(animation(), "idle");

    PlaceView(R"("SkeletonAnimation": {"Rig": "mice/mouse", "Animation": "walk"},
                 "WeaponSkeletonRenderer": {"_weapon": "..", "_skeletonAnim": ".", "_attackName": "missing"})");
    view->Attack("");
    // Longer than the wait of 32 ticks: an attack without an animation must not lead to idle.
    Ticks(40);
    EXPECT_EQ(animation(), "walk");
}

TEST_F(WeaponRendererTest, ARangeCircleUndoesItsRadarsScaleAlsoWhileHidden) {
    const auto radar = game.SpawnJson(R"({
        "components": {"TriggerArea": {}, "Radar": {"_radarRenderer": "Range"}},
        "children": [{"name": "Range", "components": {"LineRenderer": {}, "RadarLineRenderer": {}}}]
    })")
                           ->GetComponent<Radar>();
    const auto line = game.Find<LineRenderer>("Range");

    radar->GetRadarRenderer()->Visible(false);
    radar->SetRange(3);
    EXPECT_FALSE(line->IsLive());
    radar->GetRadarRenderer()->Visible(true);
    ASSERT_EQ(line->PositionCount(), 64);
    // A quarter of the 64 points is a quarter turn. The radius is 1 in local units, since the
    // range of 3 is divided by the radar's scale of 3.
    EXPECT_THAT(line->Positions()[16], IsAt(0, 1));
    EXPECT_TRUE(line->Loop());
    EXPECT_NEAR(line->Bounds().width, 6.1f, 0.05f);

    radar->SetRange(0);
    // With a range of 0 the scale is 0 as well, and the points must be zeros, not the result of
    // dividing by it.
    EXPECT_THAT(line->Positions(), testing::Each(Vec3(0)));
}

}  // namespace
