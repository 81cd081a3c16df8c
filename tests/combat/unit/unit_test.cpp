/*
 * Follows units through their whole life: appearing, fighting, dying, and being handed out again
 * by the pool. Spy components stand in for the view and the mover and write their calls to one
 * shared list, so the order across both can be checked. Other tests compare stats, weapons and
 * visual effects before and after a unit is reset or reused. Times are given in ticks of 1/32
 * second.
 */
#include "combat/duel_test.h"
#include "combat/mover/unit_controller.h"
#include "combat/view/unit_renderer.h"

namespace TD {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a unit has asked of its view and its mover, in order.
std::vector<std::string> calls;

struct SpyView : UnitRenderer {
    void PlayAnim(std::string_view name) override { calls.push_back("anim " + std::string(name)); }
    void SetTimeScale(float scale) override { calls.push_back(fmt::format("speed {}", scale)); }
    void Appear() override { calls.push_back("appear"); }
    void Idle() override { calls.push_back("idle"); }
    void Walk() override {}
    void Attack(std::string_view name) override { calls.push_back("attack " + std::string(name)); }
    void TakeDamage() override {}
    void Die() override { calls.push_back("die"); }
    void UpdateDt(float) override { calls.push_back("view"); }
};

struct SpyMover : UnitController {
    void Play() override { calls.push_back("play"); }
    // The word tells whether a stun holds the mover, since ApplyControlled stores that state in
    // Pause.
    void UpdateDT(float) override { calls.push_back(Pause ? "held" : "move"); }
    void ApplyControlled(bool isControlled) override { Pause = isControlled; }
    void Reset() override { calls.push_back("reset"); }
};

class Units : public DuelTest {
protected:
    /// Takes two ticks to appear and two to die.
    Ref<Unit> PlaceActor() {
        // The spies must be known by name before the template that uses them is placed.
        RegisterComponents<SpyView, SpyMover>();
        arena.Define("actor", R"({"base": "arena/tower", "components": {
            "Unit": {"_id": "actor", "_renderer": ".", "_controller": ".", "_appear": ".", "_die": "."},
            "SpyView": {"_unit": "."}, "SpyMover": {"_unit": "."},
            "UnitAppear": {"_unit": ".", "_appearTime": 0.0625}, "UnitDie": {"_unit": ".", "_dieTime": 0.0625}}})");
        return arena.Place("actor");
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(Units, AppearFightDieAndComeBackFromThePool) {
    for (int life = 0; life < 2; ++life) {
        const Ref<Unit> unit = PlaceActor();
        Ticks(3);
        // Two ticks go to appearing, during which neither mover nor view is updated; the third is
        // the first ordinary one.
        EXPECT_THAT(TakeCalls(), ElementsAre("reset", "play", "appear", "idle", "move", "view"));

        // The second round gets the same unit, so a listener left from the first round would
        // report the deletion twice.
        unit->OnDelete.Clear();
        unit->OnDelete.Add(&manager, [] { calls.push_back("deleted"); });
        unit->Die();
        Ticks(3);
        EXPECT_THAT(TakeCalls(), ElementsAre("die", "die", "deleted"));
        EXPECT_FALSE(unit->GetObject().IsActive());
    }
    // A single object in the pool proves that the second life reused the first one.
    EXPECT_EQ(manager.GetUnitPool("actor").AllObjects().size(), 1u);
}

TEST_F(Units, StartTheirEffectsOnlyOnceTheyHaveAppearedAndAreHeldByAStun) {
    const Ref<Unit> unit = PlaceActor();
    TakeCalls();
    Hit(unit, unit, R"({"effects": "Stun", "Stun": {"Duration": 0.0625,
                        "Effect": {"effects": "AnimEffect", "AnimEffectId": "dizzy"}}})");
    Ticks(4);
    // The stun's two ticks do not run while the unit appears, or nothing would be held. The third
    // tick is held, and the fourth ends the stun before the mover is updated.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("speed 1", "anim dizzy", "appear", "idle", "held", "view", "move", "view"));
}

TEST_F(Units, ShowTheirAttackBeforeTheyMove) {
    const Ref<Unit> unit = PlaceActor();
    unit->GetWeapon(0)->Data().UnitAnim = "swing";
    Mouse(1);
    // Two ticks to appear and 31 of waiting, so that the attack falls on the next tick.
    Ticks(2 + 31);
    TakeCalls();
    Ticks(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("attack swing", "move", "view"));
}

TEST_F(Units, CombineTheirStatsWithTheirBonuses) {
    const Ref<Unit> unit = Mouse(0);
    // The values are sums of powers of two, so the results are exact and can be compared without a
    // tolerance.
    unit->Stat() = {.MaxHP = 100,
                    .Speed = 20,
                    .Attack = 10,
                    .CritRate = 0.25f,
                    .HPRecover = {.Interval = 2, .RecoveryPercent = 0.125f},
                    .LifeSteal = {.Percent = 0.25f}};
    const auto bonus = FromJson<UnitStatBonus>(JsonValue::Parse(R"({
        "HPAddPercent": 0.5, "HPAddValue": 20, "SpeedAddPercent": -0.5, "SpeedAddValue": 1,
        "AttackAddPercent": 0.25, "AttackAddValue": 2, "CritRateAddPercent": 1, "CritRateAddValue": 0.125,
        "CritDamageAddPercent": 2, "CritDamageAddValue": 0.5, "TakeDamageAddPercent": -0.75, "TakeDamageAddValue": 3,
        "HealAddPercent": 0.5, "HealAddValue": 2, "HPRecoveryIntervalAddPercent": -0.25,
        "HPRecoveryAddPercent": 3, "HPRecoveryPercentAddValue": 0.0625,
        "LifeStealAddPercent": 0.5, "LifeStealPercentAddValue": 0.25,
        "DctDamageElementAddPercent": {"Fire": 0.5}, "DctDamageElementAddValue": {"Fire": 4},
        "DctTakeDamageElementAddPercent": {"Ice": 1}, "DctTakeDamageElementAddValue": {"Ice": 5}})",
                                                                "bonus"));
    const auto figures = [&]() -> std::vector<double> {
        return {unit->GetMaxHP(),
                unit->GetSpeed(),
                unit->GetAttack(),
                unit->GetAttack("Ice"),
                unit->GetAttack("Fire"),
                unit->GetCritRate(),
                unit->GetCritDamage(),
                unit->GetTakeDamage(8, "Fire"),
                unit->GetTakeDamage(8, "Ice"),
                unit->GetHeal(10),
                unit->GetHPRecoveryInterval(),
                unit->GetHPRecovery(),
                unit->GetLifeStealPercent()};
    };

    unit->StatBonus().Merge(bonus);
    // Most figures are base * (1 + percent) + value, as in 100 * 1.5 + 20 = 170. Element
    // percentages are added to the general one: 10 * (1 + 0.25 + 0.5) + 2 + 4 = 23.5. Life steal
    // adds its value first: (0.25 + 0.25) * 1.5 = 0.75. A heal of 10 gives 10 * (1 + 0.5 + 2) =
    // 35, so its value acts as a factor.
    EXPECT_THAT(figures(), ElementsAre(170, 11, 14.5, 14.5, 23.5, 0.625, 3.5, 5, 18, 35, 1.5, 127.5, 0.75));
    unit->StatBonus().RemoveMerge(bonus);
    // Removing the same bonus must restore every figure exactly.
    EXPECT_THAT(figures(), ElementsAre(100, 20, 10, 10, 10, 0.25, 1, 8, 8, 10, 2, 12.5, 0.25));
}

TEST_F(Units, ShareTheStatsTheyWereSetUpWithAndRegenerateUntilTheyAreReset) {
    UnitDefaultData data{.Id = "Hero", .TeamId = "Daskor", .GroupId = "Hero"};
    data.StatBonus.HPAddValue = 100;
    const Ref<Unit> hero = manager.CreateUnit("mouse");
    hero->Setup(data);
    // The stats are replaced after this point, and the regeneration below shows that the hero
    // reads the same object instead of a copy.
    hero->Play();
    *data.Stat = {.MaxHP = 100, .HPRecover = {.Interval = 1, .RecoveryPercent = 0.125f}};
    EXPECT_THAT(manager.GetUnitsByUnitGroup("Hero"), ElementsAre(hero));

    hero->SetHPRatio(0.5f);
    Ticks(31);
    EXPECT_EQ(hero->GetRemainHp(), 100);
    Ticks(1 + 32);
    // The maximum is 100 + 100, so each second restores 0.125 * 200 = 25, and two of them fall in
    // the 64 ticks.
    EXPECT_EQ(hero->GetRemainHp(), 150);

    hero->Reset();
    hero->SetHPRatio(0.5f);
    Ticks(64);
    // Half of 100: the reset dropped both the bonus health and the shared stats with their
    // regeneration.
    EXPECT_EQ(hero->GetRemainHp(), 50);
}

TEST_F(Units, InheritNothingFromTheirLastLife) {
    const Ref<Unit> tower = arena.Place("tower");
    tower->StatBonus().AttackAddPercent = 1;
    tower->GetWeapon(0)->Bonus().ProjectileCountAdd = 2;
    // The impact of 120 kills at once, and the effects listed after it meet a unit that is already
    // dead. None of them may reach its next life.
    Hit(tower, tower,
        R"({"effects": ["Impact", "DOT", "Buff", "Knockback", "Stun"], "Impact": {"AttackAddValue": 100},
                          "DOT": {"Permanent": true}, "Stun": {"Duration": 9}})");
    Ticks(1);

    ASSERT_EQ(arena.Place("tower"), tower);
    EXPECT_EQ(tower->GetAttack(), 10);
    EXPECT_EQ(tower->GetWeapon(0)->GetProjectileNumber(), 1);
    EXPECT_THAT(tower->Buffs(), IsEmpty());
    // Gives a burn or a stun left from the old life time to show itself.
    Ticks(2);
    EXPECT_FALSE(tower->IsControlled());
    EXPECT_EQ(tower->GetRemainHp(), 100);
}

TEST_F(Units, SwapTheirWeapons) {
    const Ref<Unit> tower = arena.Place("tower", {3, 3});
    const Ref<Weapon> old = tower->GetWeapon(0);
    const Ref<Weapon> spare = Instantiate(old);
    spare->SetUnit(nullptr);
    spare->Data().MeleeData.DamageData.Impact.AttackAddValue = 5;
    tower->AddWeapon(spare);
    spare->Play();
    // With two weapons, -1 and 2 are out of range and change nothing. Index 0 destroys the old
    // weapon, and the spare moves into its place.
    for (const int index : {-1, 2, 0}) tower->RemoveWeapon(index, true);
    EXPECT_THAT(tower->Weapons(), ElementsAre(spare));
    EXPECT_FALSE(tower->GetWeapon(1));

    const Ref<Unit> mouse = Mouse(6, 6);
    AttackOnce(tower);
    // The spare's added value makes the hit 15, which shows that it was the one to attack.
    EXPECT_EQ(mouse->GetRemainHp(), 85);
    EXPECT_FALSE(old);
}

TEST_F(Units, CarryAVisualEffectAtTheirScaleForItsDuration) {
    arena.Define("giant", R"({"base": "arena/mouse", "components": {"Unit": {"_effectScale": 2}}})");
    const Ref<Unit> giant = arena.Place("giant", {1, 2});
    giant->AddVisualEffect("spark", 0, true);
    giant->AddVisualEffect("spark", 1, false);
    // Keeps hold of both effects, so the survivor can be identified after the other has gone.
    const auto effects = giant->VisualEffects();
    EXPECT_THAT(PositionOf(effects[1]), IsAt(1, 2));
    EXPECT_EQ(effects[1]->GetTransform().WorldScale(), Vec3(2));
    Ticks(31);
    EXPECT_EQ(Live<VisualEffectObject>().size(), 2u);
    Ticks(1);
    EXPECT_THAT(Live<VisualEffectObject>(), ElementsAre(effects[0]));
    EXPECT_THAT(giant->VisualEffects(), ElementsAre(effects[0]));
}

TEST_F(Units, LeaveAloneTheEffectsTheyGaveBackAtTheirDeath) {
    arena.Define(
        "wall",
        R"({"base": "arena/mouse", "components": {"Unit": {"_die": "."}, "UnitDie": {"_unit": "."}}})");
    const Ref<Unit> wall = arena.Place("wall");
    wall->AddVisualEffect("spark", 1, false);
    const Ref<VisualEffectObject> effect = wall->VisualEffects().front();
    wall->Die();
    Ticks(64);
    ASSERT_TRUE(wall->IsRunning()) << "a die time of 0 leaves the body lying";

    const Ref<Unit> other = Mouse(0);
    other->AddVisualEffect("spark", 1, false);
    ASSERT_THAT(other->VisualEffects(), ElementsAre(effect));
    // Brings the body back to life without a reset, so that it can die a second time while the
    // other unit carries its former effect.
    wall->SetHPRatio(1);
    wall->Play();
    // Less than the 32 ticks for which the effect lasts, so it can have stopped here only if the
    // wall gave it back.
    Ticks(20);
    wall->Die();
    EXPECT_TRUE(effect->IsRunning());
}

TEST_F(Units, GiveTheirEffectsBackWhenDeletedAlive) {
    const Ref<Unit> merged = arena.Place("tower");
    merged->AddVisualEffect("spark", 0, true);
    const Ref<VisualEffectObject> effect = merged->VisualEffects().front();
    merged->Delete();
    EXPECT_EQ(manager.CreateVisualEffect("spark"), effect);
    arena.Place("tower");
    // Reusing the tower must not give its old effect back again, because that effect is now in
    // use.
    EXPECT_NE(manager.CreateVisualEffect("spark"), effect);
}

}  // namespace
}  // namespace TD
