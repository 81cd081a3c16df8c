/*
 * Checks the life of projectiles and their explosions: flight, damage, timing and the return to
 * the pool. Each test fires single shots from new towers with a few changed fields, then compares
 * health and positions after a known number of ticks. One tick is 1/32 second, the plain shot
 * flies 8 a second and a hit takes 10 health. Since shots and explosions are reused, several tests
 * check that an old one keeps its own pool and weapon.
 */
#include "combat/duel_test.h"

namespace TD {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shots : public DuelTest {
protected:
    /// Lets a new tower fire one shot, with `projectileData` laid over the arena's.
    Ref<Projectile> Fire(std::string_view projectileData, std::string_view moreRangedData = "") {
        // The extra ranged fields need a comma at their end. Earlier towers stay in place, but
        // AttackOnce has silenced them.
        tower = arena.PlaceTower(
            fmt::format(R"({{"WeaponType": "Ranged", "RangedData": {{{} "ProjectileData": {}}}}})",
                        moreRangedData, projectileData));
        AttackOnce(tower);
        return Live<Projectile>().at(0);
    }

    // Returns the data of the newest tower's weapon by reference, so a test can change it while a
    // shot is in the air.
    ProjectileData& Record() const { return tower->GetWeapon(0)->Data().RangedData.ProjectileData; }

    Ref<Unit> tower;
};

TEST_F(Shots, FlyStraightThroughAsManyEnemiesAsTheyPenetrateAndPastFriends) {
    const Ref<Unit> ally = arena.PlaceTower(R"({"AttackSpeed": 0})", {1, 0});
    const std::vector units{ally, Mouse(2), Mouse(3), Mouse(4), Mouse(6)};
    const Ref<Projectile> shot = Fire(R"({"Penetration": 3})");
    Ticks(4);
    EXPECT_THAT(PositionOf(shot), IsAt(1, 0));
    Ticks(32);
    EXPECT_THAT(HealthOf(units), ElementsAre(100, 90, 90, 90, 100));
    EXPECT_FALSE(shot->IsRunning());

    // A penetration of 0 sets no limit, so the fourth mouse is hit too. The lifetime of 2 seconds
    // ends the shot on the 64th tick.
    ASSERT_EQ(Fire(R"({"Penetration": 0, "LifeTime": 2})"), shot);
    Ticks(63);
    EXPECT_THAT(HealthOf(units), ElementsAre(100, 80, 80, 80, 90));
    EXPECT_TRUE(shot->IsRunning());
    Ticks(1);
    EXPECT_THAT(Live<Projectile>(), IsEmpty());
}

TEST_F(Shots, StrikeOnlyOneOfTwoEnemiesThatTheyMeetTogether) {
    const std::vector mice{Mouse(2), Mouse(2)};
    Fire("{}");
    Ticks(16);
    EXPECT_THAT(HealthOf(mice), ElementsAre(90, 100));
}

TEST_F(Shots, PulseOverTheirScaledAreaButNotOnTheTickTheyEnd) {
    const std::vector mice{Mouse(2), Mouse(4)};
    Fire(R"({"Speed": 0, "Size": 20, "DealCollisionDamage": false, "StayInterval": 0.5, "LifeTime": 1.5})");
    Ticks(15);
    EXPECT_THAT(HealthOf(mice), ElementsAre(100, 100));
    // Pulses fall at 0.5 and 1 second, taking 20. The one due at 1.5 is dropped because the shot
    // ends on that tick.
    Ticks(64);
    EXPECT_THAT(HealthOf(mice), ElementsAre(80, 100));
}

TEST_F(Shots, RainOntoTheirPointHoweverLongTheStep) {
    // The steps are 0.625, about 7.2 and about 281 long, and even the longest must not carry the
    // shot past its point.
    for (const int speed : {20, 230, 9000}) {
        const Ref<Projectile> shot =
            Fire(fmt::format(R"({{"Speed": {}, "CreateExplosion": true}})", speed),
                 R"("NeedTarget": false, "ProjectileShootMultipleType": "Rain", "ExploseOnComplete": true,)");
        for (int i = 0; i < 200 && shot->IsRunning(); ++i) Ticks(1);
        ASSERT_EQ(Live<Explosion>().size(), 1u) << speed;
        EXPECT_EQ(PositionOf(Live<Explosion>()[0]), shot->Param().TargetPos) << speed;
    }
}

TEST_F(Shots, ArcOntoWhereTheTargetStood) {
    const Ref<Unit> mouse = Mouse(4);
    const Ref<Projectile> shot = Fire(R"({"FlyType": "Arc", "LifeTime": 1.05, "CreateExplosion": true})");
    // The target leaves after the shot, which must still land at (4, 0).
    mouse->GetTransform().SetPosition({-4, 0, 0});
    Ticks(8);
    // The arc peaks at 3 halfway. A quarter of the way it is at 4 * 3 * 0.25 * 0.75 = 2.25.
    EXPECT_THAT(PositionOf(shot), IsAt(1, 2.25));
    // The angle follows the last step and not the tangent: 0.199 up over 0.125 across gives 57.9
    // degrees, where the tangent would give 56.3.
    EXPECT_NEAR(shot->GetTransform().LocalEulerAngles().z, 57.9f, 0.1f);
    Ticks(8);
    EXPECT_THAT(PositionOf(shot), IsAt(2, 3));
    Ticks(17);
    ASSERT_EQ(Live<Explosion>().size(), 1u);
    EXPECT_THAT(PositionOf(Live<Explosion>()[0]), IsAt(4, 0));
}

TEST_F(Shots, HomeInOnAMovedTargetWithoutSteppingOverIt) {
    const Ref<Unit> mouse = Mouse(4);
    const Ref<Projectile> shot =
        Fire(R"({"FlyType": "Homing", "Speed": 64, "DealCollisionDamage": false, "CreateExplosion": true})");
    mouse->GetTransform().SetPosition({0, 3, 0});
    Ticks(1);
    // At speed 64 a step is 2 long. The second would reach 4, so it is cut short at the target's
    // 3.
    EXPECT_THAT(PositionOf(shot), IsAt(0, 2));
    Ticks(1);
    EXPECT_FALSE(shot->IsRunning());
    EXPECT_THAT(PositionOf(shot), IsAt(0, 3));
    Ticks(1);
    EXPECT_EQ(mouse->GetRemainHp(), 90);
}

TEST_F(Shots, StopHomingWhereTheyAreWhenTheTargetDies) {
    const Ref<Unit> mouse = Mouse(4);
    const Ref<Projectile> shot = Fire(R"({"FlyType": "Homing", "Speed": 8})");
    Ticks(4);
    mouse->Die();
    Ticks(1);
    EXPECT_FALSE(shot->IsRunning());
    EXPECT_THAT(PositionOf(shot), IsAt(1, 0));
}

TEST_F(Shots, BeamAtTheFirstTargetWhileItAndTheOwnerLast) {
    const char* kBeam =
        R"({"Id": "beam", "FlyType": "HitScan", "DealCollisionDamage": false, "StayInterval": 0.5})";
    const std::vector mice{Mouse(0, 2), Mouse(0, 4), Mouse(-3)};
    const Ref<Projectile> beam = Fire(kBeam);
    Ticks(16);
    // The beam strikes everything along its line, hence also the mouse behind the target.
    EXPECT_THAT(HealthOf(mice), ElementsAre(90, 90, 100));
    mice[0]->Delete();
    Ticks(16);
    // The beam has turned to the mouse at -3, so the one at (0, 4) takes no second hit.
    EXPECT_THAT(HealthOf(mice), ElementsAre(90, 90, 90));
    tower->Die();
    Ticks(1);
    EXPECT_FALSE(beam->IsRunning());

    Fire(kBeam);
    mice[1]->Delete();
    mice[2]->Delete();
    Ticks(1);
    EXPECT_THAT(Live<Projectile>(), IsEmpty());
}

TEST_F(Shots, ReturnToThePoolTheyCameFromThoughAnUpgradeChangedTheId) {
    arena.Define("big_blast", R"({"base": "arena/blast"})");
    Mouse(2);
    const Ref<Projectile> shot = Fire(R"({"CreateExplosion": true})");
    // The shot is still flying when its record names another id. It must go back by the pool it
    // came from, or "beam" would later hand out a plain shot.
    Record().Id = "beam";
    Ticks(16);
    const Ref<Explosion> blast = Live<Explosion>().at(0);
    Record().Explosion.Id = "big_blast";
    Ticks(32);

    EXPECT_NE(manager.CreateProjectile("beam"), shot);
    EXPECT_EQ(manager.CreateProjectile("shot"), shot);
    EXPECT_NE(manager.CreateExplosion("big_blast"), blast);
    EXPECT_EQ(manager.CreateExplosion("blast"), blast);
}

TEST_F(Shots, OutliveTheirWeaponHarmlessly) {
    const Ref<Unit> mouse = Mouse(2);
    Fire(
        R"({"CreateExplosion": true, "CollisionDamage": {"effects": ["Impact", "Knockback", "HealthRecovery"]}})");
    // Removes the weapon in mid-flight. The shot must then end without damage, healing or a
    // leftover explosion.
    tower->RemoveWeapon(0, true);
    Ticks(64);
    EXPECT_EQ(mouse->GetRemainHp(), 100);
    EXPECT_THAT(Live<TDObject>(), ElementsAre(mouse, tower));
}

TEST_F(Shots, ExplodeOnImpactAndStrikeTheAreaAtTheFirstTick) {
    const std::vector mice{Mouse(2), Mouse(2, 1.75f), Mouse(2, -3)};
    const Ref<Projectile> shot =
        Fire(R"({"CreateExplosion": true, "Explosion": {"Range": 2, "LifeTime": 0}})");
    Ticks(7);
    ASSERT_FALSE(shot->IsRunning());
    // The shot has already exploded on impact, and a second call must not add another blast.
    shot->Explode();
    Ticks(1);
    // The mouse that was hit takes 10 from the shot and 10 from the blast, its neighbour just the
    // blast, and the last is out of range.
    EXPECT_THAT(HealthOf(mice), ElementsAre(80, 90, 100));
    EXPECT_THAT(Live<Explosion>(), IsEmpty());
}

TEST_F(Shots, LeaveExplosionsThatKeepTheirTimetable) {
    const Ref<Unit> mouse = Mouse(2);
    // The figures fit an explosion that lasts one second: a strike at exactly 1 still counts, one
    // at 1.25 comes too late, and pulses at 0.25, 0.5 and 0.75 make 30.
    const std::pair<const char*, double> cases[] = {
        {R"({"StartDealDamageMoment": 0.25})", 10},
        {R"({"StartDealDamageMoment": 1})", 10},
        {R"({"StartDealDamageMoment": 1.25})", 0},
        {R"({"DealCollisionDamage": false, "StayInterval": 0.25})", 30},
    };
    for (const auto& [explosion, damage] : cases) {
        mouse->Reset();
        Fire(fmt::format(
            R"({{"CollisionDamage": {{"effects": "None"}}, "CreateExplosion": true, "Explosion": {}}})",
            explosion));
        // Seven ticks bring the shot to the mouse, and seven more stay just short of the 8 that
        // make the earliest strike at 0.25.
        Ticks(7 + 7);
        EXPECT_EQ(mouse->GetRemainHp(), 100) << explosion;
        Ticks(64);
        EXPECT_EQ(100 - mouse->GetRemainHp(), damage) << explosion;
    }
}

TEST_F(Shots, LeaveExplosionsThatKeepTheirWeaponWhenTheShotIsReused) {
    const Ref<Unit> mouse = Mouse(2);
    const Ref<Projectile> shot = Fire(R"({"CollisionDamage": {"effects": "None"}, "CreateExplosion": true,
                                          "Explosion": {"StartDealDamageMoment": 2, "LifeTime": 2}})");
    ASSERT_EQ(Fire(R"({"FlyType": "Homing", "Speed": 0})"), shot);
    EXPECT_EQ(shot->Fly()->FlyType, ProjectileFlyType::Homing);
    // This is the second tower. If the explosion looked up its weapon through the reused shot, the
    // new attack value would change the damage from 10.
    tower->Stat().Attack = 50;
    Ticks(64);
    EXPECT_EQ(mouse->GetRemainHp(), 90);
}

}  // namespace
}  // namespace TD
