/*
 * Plays out short fights in an arena and checks who is hurt, when and by how much. The tests place
 * towers and mice from JSON templates, step the game with Ticks or AttackOnce, then read health,
 * live projectiles or the target list of a radar. Weapons, Volleys and Radars are aliases of one
 * fixture, so they differ only in the suite name under which a test is reported. The expected
 * numbers rest on 32 ticks a second, 100 health and 10 damage a hit where a template sets nothing
 * else.
 */
#include "combat/duel_test.h"

namespace TD {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

using Weapons = DuelTest;
using Volleys = DuelTest;
using Radars = DuelTest;

TEST_F(Weapons, StrikeAfterCoolDownAndWindUpAndAtOnceAfterALongWait) {
    const Ref<Unit> tower = arena.PlaceTower(R"({"MeleeData": {"DealDamageMoment": 0.25}})");
    tower->GetWeapon(0)->Bonus().AttackSpeedAddPercent = 1;
    Ticks(100);
    const Ref<Unit> mouse = Mouse(1);
    std::vector<int> hitTicks;
    int tick = 0;
    // The callback reads the loop's counter by reference, so a hit is filed under the zero-based
    // tick during which it lands.
    mouse->OnTakeDamage.Add(&manager, [&] { hitTicks.push_back(tick); });
    for (; tick < 60; ++tick) Ticks(1);
    EXPECT_THAT(hitTicks, ElementsAre(1 + 8, 9 + 16 + 8, 33 + 16 + 8));
}

// The mice stand 4, 1, 6, 3 and 2 away. A penetration of 3 takes the ones at 1, 2 and 3. A
// penetration of 0 sets no limit and hits all in reach, which leaves out the one at 6. The second
// row adds only one hit to each, so the first tower must not strike again.
TEST_F(Weapons, StrikeTheNearestUnitsUpToTheirPenetration) {
    const std::vector mice{Mouse(4), Mouse(0, -1), Mouse(6), Mouse(-3), Mouse(2)};
    AttackOnce(arena.PlaceTower(R"({"MeleeData": {"Penetration": 3}})"));
    EXPECT_THAT(HealthOf(mice), ElementsAre(100, 90, 100, 90, 90));
    AttackOnce(arena.PlaceTower(R"({"MeleeData": {"Penetration": 0}})"));
    EXPECT_THAT(HealthOf(mice), ElementsAre(90, 80, 100, 80, 80));
}

// The first hit deletes the mouse that was struck and one that is still waiting, in the middle of
// the strike. The waiting one must be passed over with full health, and the other two must still
// be hit exactly once, however the radar's list shrinks meanwhile.
TEST_F(Weapons, StrikeEachUnitOnceWhenAHitTakesOthersOutOfTheRadar) {
    const std::vector mice{Mouse(1), Mouse(2), Mouse(3), Mouse(4)};
    mice[0]->OnTakeDamage.Add(&manager, [&] {
        mice[0]->Delete();
        mice[2]->Delete();
    });
    AttackOnce(arena.PlaceTower(R"({"MeleeData": {"Penetration": 0}})"));
    EXPECT_THAT(HealthOf(mice), ElementsAre(90, 90, 100, 90));
}

// Each round costs the tower 12 and gives back half of its own 10 damage, a net loss of 7. Ten
// hits kill the raider and leave the tower at 30. Without the life steal the tower would fall
// first, since nine raider hits already make 108.
TEST_F(Weapons, FightADuelThatLifeStealDecides) {
    const Ref<Unit> vampire = arena.PlaceTower(R"({"LifeSteal": {"Percent": 0.5}})");
    // Team, layer and the radar's filters all have to change to turn a tower into an enemy. The
    // child entry reaches the inherited radar by its path, "Weapon/Radar".
    arena.Define("raider", R"({"base": "arena/tower", "layer": "Enemy",
        "components": {"Unit": {"_teamId": "Mouse", "_stat": {"Attack": 12}}},
        "children": [{"name": "Weapon/Radar", "components": {
            "TriggerArea": {"Layers": ["Building"]}, "Radar": {"_lstTargetTeam": ["Daskor"]}}}]})");
    const Ref<Unit> raider = arena.Place("raider", {1, 0});
    // Twelve rounds of 33 ticks leave time to spare for the ten that the duel takes. Afterwards
    // the tower has no living target, so it cannot attack.
    Ticks(12 * 33);
    EXPECT_THAT(HealthOf({vampire, raider}), ElementsAre(100 - 10 * (12 - 5), 0));
    EXPECT_FALSE(vampire->GetWeapon(0)->CanAttack());
}

TEST_F(Weapons, FireNothingWhenTheTargetLeavesDuringTheWindUp) {
    const Ref<Weapon> weapon =
        arena.PlaceTower(R"({"WeaponType": "Ranged", "RangedData": {"ShootMoment": 0.25}})")->GetWeapon(0);
    const Ref<Unit> mouse = Mouse(4);
    // The first 32 ticks use up the cool-down, which puts the weapon into its wind-up of 8 ticks.
    // The mouse then jumps out of reach, and those 8 ticks pass without a shot.
    Ticks(32);
    ASSERT_TRUE(weapon->IsAttacking());
    mouse->GetTransform().SetPosition({6, 0, 0});
    Ticks(8);
    EXPECT_THAT(Live<Projectile>(), IsEmpty());
    EXPECT_EQ(weapon->GetCoolDown(), 1);
}

TEST_F(Weapons, LoseTheirAttackAndTheirCoolDownToAStun) {
    const Ref<Unit> tower = arena.PlaceTower(R"({"MeleeData": {"DealDamageMoment": 0.25}})");
    const Ref<Unit> mouse = Mouse(1);
    // The stun comes 4 ticks into the 8 of the wind-up. If the attack merely resumed afterwards,
    // the mouse would be hit about 20 ticks later. It stays unhurt for 54 ticks and is hit on the
    // 55th, so the cool-down and the wind-up both start over once the stun ends.
    Ticks(32 + 4);
    Hit(tower, tower, R"({"effects": "Stun", "Stun": {"Duration": 0.5}})");
    Ticks(15 + 32 + 7);
    EXPECT_EQ(mouse->GetRemainHp(), 100);
    Ticks(1);
    EXPECT_EQ(mouse->GetRemainHp(), 90);
}

TEST_F(Volleys, FanOutAroundTheLineToTheNearestTarget) {
    Mouse(-4);
    Mouse(0, 3);
    // The fan spans 30 degrees, so neighbours are 30 / (count - 1) apart, and the lowest shot lies
    // count / 2 steps, rounded down, below the line at 90. For 4 shots that is a step of 10 and a
    // start at 90 - 2 * 10 = 70, so even counts lean to the lower side.
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {}}, {1, {90}}, {2, {60, 90}}, {3, {75, 90, 105}}, {4, {70, 80, 90, 100}}};
    for (const auto& [count, expected] : cases) {
        const Ref<Unit> tower = arena.PlaceTower(R"({"WeaponType": "Ranged"})");
        // The weapon fires one projectile by itself, so the bonus is count - 1, and -1 leaves none
        // at all.
        tower->GetWeapon(0)->Bonus().Merge({.ProjectileCountAdd = count - 1});
        AttackOnce(tower);
        std::vector<float> angles;
        for (const Ref<Projectile> shot : Live<Projectile>()) {
            angles.push_back(shot->GetTransform().LocalEulerAngles().z);
            EXPECT_THAT(PositionOf(shot), IsAt(0, 0)) << "a shot first moves in the frame after it is fired";
            // Turned shots aim at a point as far away as the target, here 3, and not at the target
            // itself.
            EXPECT_NEAR(glm::length(shot->Param().TargetPos), 3, 1e-3);
            // Clears the scene, so that the next case counts only its own shots.
            shot->Explode();
        }
        std::ranges::sort(angles);
        EXPECT_THAT(angles, Pointwise(FloatNear(0.1f), expected)) << count;
    }
}

TEST_F(Volleys, SendOneShotAtEachOfTheNearestTargets) {
    const std::vector mice{Mouse(4), Mouse(0, 1), Mouse(-2)};
    const auto volleyOf = [&](int count) {
        AttackOnce(arena.PlaceTower(fmt::format(R"({{"WeaponType": "Ranged", "RangedData": {{
            "ProjectileShootMultipleType": "MultiTarget", "ProjectileNumber": {}}}}})",
                                                count)));
        // Gives the shots time to land before health is read.
        Ticks(32);
        return HealthOf(mice);
    };
    EXPECT_THAT(volleyOf(2), ElementsAre(100, 90, 90));
    // Five shots for three mice still hurt each mouse once, so the surplus is not doubled up on
    // anyone.
    EXPECT_THAT(volleyOf(5), ElementsAre(90, 80, 80));
}

TEST_F(Volleys, RainEvenlyOverHalfTheRangeWithoutATarget) {
    // Away from the origin, so that rain centred on the world instead of the tower would fail.
    const Vec2 muzzle{10, 20};
    AttackOnce(
        arena.PlaceTower(R"({"WeaponType": "Ranged", "AttackRange": 8, "RangedData": {"NeedTarget": false,
        "ProjectileShootMultipleType": "Rain", "ProjectileNumber": 400}})",
                         muzzle));
    ASSERT_EQ(Live<Projectile>().size(), 400u);
    for (const Ref<Projectile> shot : Live<Projectile>())
        ASSERT_THAT(PositionOf(shot) - shot->Param().TargetPos, IsAt(-2.236, 4.472));

    // Each shot starts 5 units from its landing point, always in the same direction, and one
    // second is enough to arrive exactly.
    Ticks(32);
    int inner = 0;
    Vec2 sum{0};
    for (const Ref<Projectile> shot : Live<Projectile>()) {
        ASSERT_EQ(PositionOf(shot), shot->Param().TargetPos);
        const Vec2 offset = PositionOf(shot) - muzzle;
        ASSERT_LE(glm::length(offset), 4);
        inner += glm::length(offset) < 2;
        sum += offset;
    }
    // Points spread evenly by area put 400 / 4 = 100 inside half the radius, while a radius drawn
    // evenly would put about 200 there. The standard deviation is near 9, so 30 rarely fails by
    // chance.
    EXPECT_NEAR(inner, 100, 30) << "half the radius is a quarter of the disc";
    EXPECT_LT(glm::length(sum / 400.f), 0.4f);
}

TEST_F(Radars, ListTheLivingThatAnyFilterNames) {
    arena.Define(
        "body",
        R"({"base": "arena/mouse", "components": {"Unit": {"_die": "."}, "UnitDie": {"_unit": "."}}})");
    // The body would match the "Mouse" team, and the bare collider has no unit. Both lie in reach,
    // and neither may appear in any of the lists below.
    arena.Place("body")->Die();
    game.SpawnJson(R"({"components": {"Collider": {}}})");
    const Ref<Unit> mouse = Mouse(0);
    const Ref<Unit> tower = arena.Place("tower");
    // The filters are joined by "or", their names are case-sensitive, and a radar without filters
    // lists nobody.
    const std::pair<const char*, std::vector<Ref<Unit>>> cases[] = {
        {"{}", {}},
        {R"({"_lstTargetTeam": ["mouse"]})", {}},
        {R"({"_lstTargetTeam": ["Mouse"]})", {mouse}},
        {R"({"_lstTargetGroup": ["Hero", "Tower"]})", {tower}},
        {R"({"_lstTargetTeam": ["Daskor"], "_lstTargetId": ["mouse"]})", {mouse, tower}},
    };
    for (const auto& [filters, expected] : cases) {
        const Ref<Radar> radar =
            game.SpawnJson(fmt::format(R"({{"components": {{"TriggerArea": {{}}, "Radar": {}}}}})", filters))
                ->GetComponent<Radar>();
        Ticks(1);
        EXPECT_EQ(radar->LstTarget(), expected) << filters;
        radar->GetObject().SetActive(false);
        EXPECT_THAT(radar->LstTarget(), IsEmpty());
    }
}

TEST_F(Radars, ListAUnitForEachOfItsCollidersAndKeepItsBodyUntilTheNextSort) {
    arena.Define("wall",
                 R"({"base": "arena/mouse", "components": {"Unit": {"_die": "."}, "UnitDie": {"_unit": "."}},
        "children": [{"name": "Part", "position": [2, 0], "layer": "Enemy",
                      "components": {"Collider": {}, "UnitCollider": {"_unit": ".."}}}]})");
    const Ref<Unit> wall = arena.Place("wall");
    const Ref<Radar> radar = arena.Place("tower")->GetWeapon(0)->GetRadar();
    int exits = 0;
    radar->OnTargetExit.Add(&manager, [&] { ++exits; });
    Ticks(1);
    // One entry for each collider, so a unit with two colliders is listed twice.
    EXPECT_THAT(radar->LstTarget(), ElementsAre(wall, wall));

    wall->Die();
    // The move puts the body at 5, still touching the edge of the range, and its part at 7,
    // outside. Only the part's entry goes. The dead wall itself stays listed until Sort drops it.
    wall->GetTransform().SetPosition({5, 0, 0});
    Ticks(1);
    EXPECT_THAT(radar->LstTarget(), ElementsAre(wall));
    radar->Sort();
    EXPECT_THAT(radar->LstTarget(), IsEmpty());
    wall->Delete();
    // Two entries make two exits by the end, whichever step raised them.
    EXPECT_EQ(exits, 2);
}

TEST_F(Radars, FollowAChangedRangeOnlyWhenItIsAppliedAndSaltItAfresh) {
    arena.Define("salted", R"({"base": "arena/tower",
        "children": [{"name": "Weapon/Radar", "components": {"Radar": {"_rangeSaltRandom": 0.5}}}]})");
    const Ref<Weapon> weapon = arena.Place("salted")->GetWeapon(0);
    Mouse(7);
    // With a base range of 5 the bonuses give 5 * 1.5 + 0.5 = 8, but until ApplyAttackRange runs
    // the radar keeps the old range and misses the mouse at 7.
    weapon->Bonus().AttackRangeAddPercent = 0.5f;
    weapon->Bonus().AttackRangeAddValue = 0.5f;
    Ticks(1);
    EXPECT_FALSE(weapon->CanAttack());

    std::vector<float> ranges;
    for (int i = 0; i < 100; ++i) {
        weapon->ApplyAttackRange();
        ranges.push_back(weapon->GetRadar()->Range());
    }
    // The salt moves the range by up to 0.5 either way, so draws lie between 7.5 and 8.5. Over 100
    // draws the extremes must come within 0.1 of both ends, which a salt drawn only once could not
    // do.
    EXPECT_NEAR(std::ranges::min(ranges), 7.55f, 0.05f);
    EXPECT_NEAR(std::ranges::max(ranges), 8.45f, 0.05f);
    Ticks(1);
    EXPECT_TRUE(weapon->CanAttack());
}

}  // namespace
}  // namespace TD
