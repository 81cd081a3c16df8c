// The shipped guns, towers and raiders, tried on each other.
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/units/proving_ground.h"
#include "battle/view/hero_renderer.h"
#include "combat/weapon/radar.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using Ground = ProvingGround;

// A coarse time step in seconds, so that long fights need few frames: 120 steps make 6 seconds,
// 200 make 10.
constexpr float kLongestFrame = 0.05f;
// Far up the map, so that the hero's own gun does not do the killing for the units under test.
constexpr Vec2 kOutOfTheWay{0.3f, 18};

// Reads track 0 and dereferences it unchecked, so the unit must be playing something there.
std::string Playing(const TD::Unit& unit) {
    return unit.Renderer()->GetComponent<SkeletonAnimation>()->CurrentAnimation(0)->name;
}

class ShippedGun : public BattleTest, public testing::WithParamInterface<std::tuple<WeaponId, bool>> {};

TEST_P(ShippedGun, IsHeldAndKillsFromAfarAndPointBlank) {
    const auto [gun, isSkill] = GetParam();
    Ground ground(game, gun);
    Ground::MoveHero({4.5f, 4});
    if (isSkill) Ground::UseSkill();

    // Seen from the hero at (4.5, 4), the first mouse is about 2.2 away and the second 0.75.
    for (const Vec2 place : {Vec2(6.5f, 5), Vec2(3.75f, 4)}) {
        const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", place);
        for (int i = 0; i < 120 && mouse->IsAlive(); ++i) game.Step(1, kLongestFrame);
        EXPECT_FALSE(mouse->IsAlive()) << "at x " << place.x;
    }
    // The skin is compared after both kills, so with the skill on it must still be "PistolSkill",
    // not "Pistol", by then.
    EXPECT_EQ(Ground::Hero().Renderer().As<HeroRenderer>()->SkeletonAnim()->Skin().name,
              EnumName(gun) + (isSkill ? "Skill" : ""));
}

// Five guns, each with and without the skill, give ten cases.
INSTANTIATE_TEST_SUITE_P(All, ShippedGun,
                         testing::Combine(testing::Values(WeaponId::Pistol, WeaponId::Shotgun, WeaponId::Bow,
                                                          WeaponId::Bazooka, WeaponId::Flamethrower),
                                          testing::Bool()),
                         [](const auto& info) {
                             return EnumName(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Skill" : "");
                         });

class ShippedTower : public BattleTest, public testing::WithParamInterface<VelBuildingId> {};

TEST_P(ShippedTower, KillsAtTheEdgeOfItsRangeAtTheFirstAndTheLastStar) {
    Ground ground(game);
    Ground::MoveHero(kOutOfTheWay);
    for (const int star : {1, 4}) {
        const Ref<TD::Unit> tower = Ground::Build(EnumName(GetParam()), {1, 5}, star);
        // Lets the tower run for a second before its radar is read.
        game.Run(1);
        const TD::Radar& radar = *tower->GetWeapon(0)->GetRadar();
        // Placed at the radar's own range, read from the live tower, so the spot moves outward if
        // a higher star reaches further.
        const Ref<TD::Unit> mouse =
            Ground::Raider("Mouse1", Vec2(radar.GetTransform().Position()) + Vec2(radar.Range(), 0));
        for (int i = 0; i < 200 && mouse->IsAlive(); ++i) game.Step(1, kLongestFrame);
        EXPECT_FALSE(mouse->IsAlive()) << star << " stars";
        // Clears the cell, because the next star is built on the same one.
        tower->Die();
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedTower,
                         testing::Values(VelBuildingId::Archer, VelBuildingId::Cannoneer,
                                         VelBuildingId::FireWitch, VelBuildingId::FrostMage,
                                         VelBuildingId::CCMage, VelBuildingId::IceBramble),
                         [](const auto& info) { return EnumName(info.param); });

class ShippedUnits : public BattleTest {
protected:
    // The member below is constructed before this body runs, so the battle and its hero already
    // exist.
    ShippedUnits() { Ground::MoveHero(kOutOfTheWay); }

    Ground ground{game};
};

TEST_F(ShippedUnits, ManySpellbindersSlowNoMoreThanOne) {
    for (const int row : {3, 5, 7}) Ground::Build("CCMage", {1, row}, 4);
    const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", {4, 3.6f});
    // With this much health the mouse is meant to outlast 480 frames in front of three towers.
    mouse->Stat().MaxHP = 1e6;
    float slowest = mouse->GetSpeed();
    for (int i = 0; i < 480; ++i) {
        game.Step();
        slowest = std::min(slowest, mouse->GetSpeed());
    }
    // One slow of 48 percent leaves 0.52 of the speed. Two that multiplied would leave about 0.27,
    // and two that added up just 0.04.
    EXPECT_NEAR(slowest, mouse->Stat().Speed * (1 - 0.48f), 0.01f);
}

TEST_F(ShippedUnits, EveryRaiderBesiegesTheMainBuildingAndIsSeenToStrike) {
    TD::Unit& home = *Ground::GetMap()->MainBuilding();
    for (const auto& row : ConfigManager::Enemy().Records()) {
        SCOPED_TRACE(row.Id);
        // The route is a single point at the main building, so the raider walks straight down to
        // it.
        const Ref<TD::Unit> raider = Ground::Raider(row.Id, {4.5f, 3.3f}, {Vec3(4.5f, 0.9f, 0)});
        game.Run(9);
        EXPECT_FALSE(Ground::GetMap()->EnemyOccupiedCells().empty()) << "the trees would not shake for him";
        // Health is refilled after the walk so that the wait ends on a new blow, and the animation
        // is read on that very frame. Slinger1 is excused from showing "atk" at that moment.
        home.SetHPRatio(1);
        game.RunUntil([&] { return home.GetHpRatio() < 1; }, 4);
        EXPECT_TRUE(Playing(*raider) == "atk" || row.Id == "Slinger1") << Playing(*raider);
        home.SetHPRatio(1);
        // Removes him so that the next raider's blow can't be mistaken for his.
        raider->Die();
    }
}

TEST_F(ShippedUnits, OnlyABreakerBreaksAWallAndItComesBackWhole) {
    const Ref<TD::Unit> wall = Ground::Build("Wall_1", {7, 7});
    const Vec2 beside{5.7f, 4.8f};
    for (const auto& row : ConfigManager::Enemy().Records()) {
        // The others get no route and stand beside the wall together; five seconds later it must
        // be untouched.
        if (row.Id != "Breaker1") Ground::Raider(row.Id, beside);
    }
    game.Run(5);
    EXPECT_EQ(wall->GetHpRatio(), 1);

    const Ref<TD::Unit> breaker = Ground::Raider("Breaker1", beside);
    game.RunUntil([&] { return !wall->IsAlive(); }, 30);
    // With the wall down, the breaker has nothing left to attack from where he stands.
    EXPECT_FALSE(breaker->GetWeapon(0)->CanAttack());
    game.Run(2);
    // The broken wall goes on showing its death animation until the respawn, two seconds later.
    EXPECT_EQ(Playing(*wall), "die");

    Ground::GetMap()->RespawnBuildingBroken();
    EXPECT_EQ(Playing(*wall), "idle");
    // The breaker is still beside it, so the restored wall must lose health again, which shows it
    // is a target once more.
    game.RunUntil([&] { return wall->GetHpRatio() < 1; });
}

}  // namespace
