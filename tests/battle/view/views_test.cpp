/*
 * Checks what the views display: animation names, mirroring, sprites, text and the spacing of wall
 * parts, with one test of how enemy stats are scaled. The tests drive a view directly or let a
 * battle on the proving ground drive it, then read the state of its skeleton and transform.
 * Several call UpdateDt themselves to hit exact moments of a timed effect, while others run the
 * game for a set time. A mirrored view is recognised by a local x scale of -1.
 */
#include "battle/battle_test.h"
#include "battle/units/proving_ground.h"
#include "battle/view/building_renderers.h"
#include "battle/view/hero_renderer.h"
#include "battle/view/tower_skeleton_renderer.h"
#include "battle/view/weapon_renderers.h"
#include "battle/wave/environment_scale.h"
#include "combat/unit/unit_collider.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/world_text.h"

namespace {

using Ground = ProvingGround;

// An empty track yields an empty name, so a track on which nothing is playing yet can be polled.
std::string Playing(const SkeletonAnimation& skeleton, int track = 0) {
    const RigAnimation* animation = skeleton.CurrentAnimation(track);
    return animation ? animation->name : "";
}

class Views : public BattleTest {
protected:
    Ground ground{game};
};

// The members build on each other and are initialised in the order they are declared: the tower,
// its view, then the two skeletons. The hero is moved away last, in the constructor body.
class TowerView : public Views {
protected:
    TowerView() { Ground::MoveHero({0.3f, 18}); }

    Ref<TD::Unit> tower = Ground::Build("Archer", {6, 5});
    TowerSkeletonRenderer& view = *tower->Renderer().As<TowerSkeletonRenderer>();
    SkeletonAnimation& body = *view.GetComponent<SkeletonAnimation>();
    SkeletonAnimation& arm = *game.Find<SkeletonAnimation>("Archer/Arm");
};

TEST_F(TowerView, IsFrozenInItsStarsPoseUntilItIsPlaced) {
    view.SetTimeScale(2);
    view.SetPoseByStar(3);
    view.SetPlaced(false);
    for (const SkeletonAnimation* part : {&body, &arm}) {
        EXPECT_EQ(Playing(*part), "lv3idle");
        EXPECT_EQ(part->TimeScale(), 0);
    }
    view.SetPlaced(true);
    // The speed set before the freeze comes back on placing. It applies to the body alone, while
    // the arm returns to 1.
    EXPECT_EQ(body.TimeScale(), 2);
    EXPECT_EQ(arm.TimeScale(), 1);
}

TEST_F(TowerView, PlaysNothingElseDuringALevelUp) {
    view.Upgrade(3);
    // Still within the level-up, so the attack, the second upgrade and the idle that follow must
    // all be dropped.
    game.Run(1.2f);
    view.Attack("");
    view.Upgrade(4);
    view.Idle();
    EXPECT_EQ(Playing(body), "lv3lvlup");
    EXPECT_EQ(Playing(arm), "lv3lvlup");
    game.Run(0.2f);
    // After 1.4 seconds in all the level-up is over. Reaching "lv3idle" shows that the upgrade to
    // 4 was not queued either.
    EXPECT_EQ(Playing(body), "lv3idle");
    EXPECT_EQ(Playing(arm), "lv3idle");
}

TEST_F(TowerView, SwingsItsWeaponToTheTargetAndBack) {
    game.Run(1);
    const Vec3 rest = arm.GetTransform().LocalPosition();
    // The tower on cell (6, 5) stands at x 3.9, so a mouse at x 2 is on its left and the arm has
    // to mirror.
    const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", {2, 4.15f});
    game.RunUntil([&] { return Playing(body) == "lv1atk"; });
    EXPECT_EQ(Playing(arm), "lv1atk");
    EXPECT_NEAR(arm.GetTransform().LocalPosition().x, -0.34f, 0.01f);
    EXPECT_EQ(arm.GetTransform().LocalScale().x, -1);

    mouse->Die();
    game.Run(1.5f);
    EXPECT_EQ(Playing(body), "lv1idle");
    EXPECT_EQ(Playing(arm), "lv1idle");
    // An exact comparison: the arm must return to the very position it had before the fight.
    EXPECT_EQ(arm.GetTransform().LocalPosition(), rest);
}

TEST_F(TowerView, LosesItsWeaponWhileItLiesBroken) {
    tower->Die();
    game.Run(1);
    // The arm is gone while the tower lies broken, and the same object is live again straight
    // after the respawn.
    EXPECT_FALSE(arm.IsLive());
    Ground::GetMap()->RespawnBuildingBroken();
    EXPECT_TRUE(arm.IsLive());
    EXPECT_EQ(Playing(body), "lv1idle");
}

TEST_F(Views, TheHeroShootsBehindHimWhileHeRuns) {
    HeroRenderer& view = *Ground::Hero().Renderer().As<HeroRenderer>();
    Ground::MoveHero({6, 4});
    // The enemy stands to the right while the finger is dragged to the left, so running and aiming
    // point in opposite directions.
    Ground::Raider("Brute1", {7.5f, 4});
    game.Run(0.3f);
    game.FingerDown({500, 500});
    game.FingerMove({200, 500});
    // Track 1 carries the upper body and track 0 the legs, which lets him shoot and run at once.
    game.RunUntil([&] { return Playing(*view.SkeletonAnim(), 1) == "body_atk_pistol"; }, 0.5f);

    EXPECT_EQ(Playing(*view.SkeletonAnim()), "leg_run");
    EXPECT_LT(Ground::Hero().GetTransform().Position().x, 6);
    // At scale 1 he looks left, so -1 means he faces the enemy on his right even though he moves
    // left.
    EXPECT_EQ(view.GetTransform().LocalScale().x, -1);
    game.Run(1);
    EXPECT_EQ(view.GetTransform().LocalScale().x, 1) << "out of range he looks where he goes";
}

TEST_F(Views, AGunOfItsOwnRigFacesAsItsOwnerOnlyWhileIdle) {
    // The gun has a rig of its own below the unit and is set to follow the unit's direction.
    game.WriteAsset("templates/gunner.json",
                    R"({"base": "Unit/Mouse1", "children": [{"name": "Gun", "components": {
        "SkeletonAnimation": {"Rig": "mice/mouse"},
        "HeroWeaponRenderer": {"_weapon": "../Weapon", "_skeletonAnim": ".", "_center": "..", "_transMove": ".",
                               "_followUnitDirection": true}}}]})");
    const Ref<TD::Unit> owner = game.Spawn("gunner")->GetComponent<TD::Unit>();
    HeroWeaponRenderer& gun = *game.Find<HeroWeaponRenderer>("gunner/Gun");
    gun.Attack("");
    owner->Renderer()->Rotate(TD::Direction::Left);
    // The attack is still playing after 0.9 seconds, so the turn to the left is held back. It
    // takes effect by 1.1 seconds, once the gun is idle again.
    gun.UpdateDt(0.9f);
    EXPECT_EQ(gun.GetTransform().LocalScale().x, 1);
    gun.UpdateDt(0.2f);
    EXPECT_EQ(gun.GetTransform().LocalScale().x, -1);
}

TEST_F(Views, ALongWallIsBuiltOutwardFromItsGatesAndBreaksAsOne) {
    game.WriteAsset("templates/part.json",
                    R"({"components": {"UnitCollider": {}, "WallPartRenderer": {"_unitCollider": "."}}})");
    const Ref<SceneObject> wall = game.SpawnJson(R"({"name": "Long", "components": {
        "Unit": {"_healthBar": "Bar", "_renderer": "View"},
        "WallBreak": {"_unit": ".", "_dieTime": 1, "_deleteWhenComplete": false, "_fxBreak": "Dust"}}, "children": [
        {"name": "Bar", "base": "Unit/Parts/HealthBar"}, {"name": "Dust", "active": false},
        {"name": "View", "components": {"WallRenderer": {"_unit": "..", "_direction": [1, 0], "_gateDistance": 1,
            "_leftPart": "@part", "_rightPart": "@part", "_leftGate": "@part", "_rightGate": "@part"}}}]})");
    WallRenderer& view = *game.Find<WallRenderer>("Long/View");
    // Lists the x of each part in the order the children are found, and checks on the way that
    // each part's collider belongs to the wall's unit, so a hit on any part reaches the one wall.
    const auto places = [&] {
        std::vector<float> xs;
        for (const auto part : view.GetObject().GetComponentsInChildren<TD::UnitCollider>()) {
            EXPECT_EQ(part->GetUnit(), wall->GetComponent<TD::Unit>());
            xs.push_back(part->GetTransform().LocalPosition().x);
        }
        return xs;
    };
    view.Init({});
    // Without lengths there are just the two gates, each one gate distance from the middle.
    EXPECT_EQ(places(), (std::vector<float>{1, -1}));
    view.Init(WallRenderer::Param{2, 1});
    // Two parts on the right and one on the left. The first part stands 3 beyond its gate and the
    // next 1.5 further: 1, 4, 5.5. A second Init must not leave extra gates behind, or there would
    // be more than five entries.
    EXPECT_EQ(places(), (std::vector<float>{1, -1, 4, 5.5f, -4}));

    // Advances the break by hand and returns whether the wall and the dust are shown. The steps
    // add up to 0.05, 0.15 and 1.05 seconds.
    const auto shownAfter = [&](float dt) {
        wall->GetComponent<WallBreak>()->UpdateDt(dt);
        return std::pair(view.IsLive(), game.Find("Long/Dust").IsActiveInHierarchy());
    };
    EXPECT_EQ(shownAfter(0.05f), std::pair(true, true));
    EXPECT_EQ(shownAfter(0.1f), std::pair(false, true));
    // Past the die time of 1 the dust is hidden and the view is back, since the wall isn't deleted
    // on completion.
    EXPECT_EQ(shownAfter(0.9f), std::pair(true, false));
}

TEST_F(Views, StillViewsShowWhatTheyAreGiven) {
    const Ref<SceneObject> hut = game.SpawnJson(R"({"name": "Hut", "components": {"SpriteRenderer": {},
        "BuildingRenderer": {"_spriteRenderer": ".", "_lstSprites": ["world/rock", "world/bush"]},
        "ScavengerShelterRenderer": {"_txt": "Yield"}}, "children": [{"name": "Yield", "components": {"WorldText": {}}}]})");
    hut->GetComponent<BuildingRenderer>()->Init(1);
    // The number counts from 1, so Init(1) shows the first sprite in the list.
    EXPECT_EQ(hut->GetComponent<SpriteRenderer>()->GetSprite(), RequireSprite("world/rock"));

    const auto shelter = hut->GetComponent<ScavengerShelterRenderer>();
    const auto label = game.Find<WorldText>("Hut/Yield");
    shelter->Init(12);
    shelter->Rotate(Vec2(-1, 0));
    EXPECT_EQ(label->Text(), "+12");
    EXPECT_EQ(hut->GetTransform().LocalScale().x, -1);
    // The label is mirrored along with its parent. The two factors of -1 cancel out, so the text
    // stays readable.
    EXPECT_EQ(label->GetTransform().LocalScale().x, -1);
}

TEST_F(Views, TheEnvironmentScalesEachStatByItsOwnFactor) {
    const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", {1, 5});
    // A copy, because ApplyEnemy changes the unit's own stats.
    const TD::UnitStat before = mouse->Stat();
    const Ref<EnvironmentScale> scale = BattleManager::Instance()->GetEnvironmentScale();
    // Three different factors, so that a mix-up between health, speed and attack would show.
    scale->Setup(2, 3, 4);
    scale->ApplyEnemy(*mouse);
    EXPECT_EQ(mouse->GetMaxHP(), before.MaxHP * 2);
    EXPECT_EQ(mouse->GetSpeed(), before.Speed * 3);
    EXPECT_EQ(mouse->GetAttack(), before.Attack * 4);
}

}  // namespace
