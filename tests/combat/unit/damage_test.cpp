/*
 * Applies damage recipes, written as JSON, from a tower to a mouse and checks health, speed,
 * position and control afterwards. The fixture's weapon does not fire by itself, so health changes
 * come from the recipes under test. Effects that last are advanced with Ticks, where 32 ticks make
 * one second. Expected values build on an attack of 10, a health of 100 and a speed of 20.
 */
#include "combat/duel_test.h"
#include "engine/math/random.h"

namespace TD {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hits : public DuelTest {
protected:
    // An attack speed of 0 keeps the weapon from attacking during Ticks, which would add damage of
    // its own.
    Hits() { tower->GetWeapon(0)->Data().AttackSpeed = 0; }

    void Hit(std::string_view recipe) { DuelTest::Hit(tower, mouse, recipe); }

    static constexpr const char* kPlainImpact = R"({"effects": "Impact"})";

    Ref<Unit> tower = arena.Place("tower");
    // The offset (3, 4) has length 5, which gives the knockback test the exact direction (0.6,
    // 0.8).
    Ref<Unit> mouse = Mouse(3, 4);
};

TEST_F(Hits, ScaleTheAttackByTheRecipeAndTheElement) {
    tower->StatBonus().DctDamageElementAddPercent["Fire"] = 1;
    mouse->StatBonus().DctTakeDamageElementAddValue["Fire"] = -7;
    Hit(R"({"effects": "Impact", "Impact": {"Element": "Fire", "AttackAddPercent": 0.5, "AttackAddValue": 2}})");
    // The fire bonus doubles the attack to 20, the recipe makes it 20 * 1.5 + 2 = 32, and the
    // mouse takes 7 less, so 25 is lost.
    EXPECT_EQ(mouse->GetRemainHp(), 75);
    EXPECT_EQ(mouse->GetObject().Find("Bar/Fill")->GetTransform().LocalScale().x, 0.75f);
}

TEST_F(Hits, KillOnceAndShowNoEffectOnTheDead) {
    std::string heard;
    mouse->OnDie.Add(&manager, [&] { heard += "die "; });
    mouse->OnTakeDamage.Add(&manager, [&] { heard += "hit "; });
    for (int i = 0; i < 3; ++i) {
        Hit(R"({"effects": ["Impact", "Stun"], "Impact": {"AttackAddValue": 60},
                "Stun": {"Effect": {"effects": "VisualEffect", "VisualEffectId": "spark", "Permanent": true}}})");
    }
    // Each hit deals 70. The second one kills, and death is reported before that hit's damage; the
    // third finds a dead target and reports nothing.
    EXPECT_EQ(heard, "hit die hit ");
    EXPECT_EQ(mouse->GetRemainHp(), 0);
    EXPECT_FALSE(mouse->GetObject().Find("Bar")->IsActive());
    EXPECT_THAT(Live<VisualEffectObject>(), IsEmpty());
    Ticks(1);
    EXPECT_FALSE(mouse->GetObject().IsActive());
}

TEST_F(Hits, AreCriticalAtTheAttackersRateAndDrawOnlyWhenTheyCanBe) {
    DealDamageData recipe{.effects = DealDamageDataFlags::Impact};
    const Ref<Weapon> weapon = tower->GetWeapon(0);
    // A copy of the generator's state. If GetImpact draws no number, the copy and the global
    // generator still yield the same next value.
    RandomGenerator untouched = GlobalRandom();
    EXPECT_FALSE(recipe.GetImpact(weapon)->IsCritical);
    tower->Stat().CritRate = 0.3f;
    recipe.Impact.IsCritical = false;
    EXPECT_FALSE(recipe.GetImpact(weapon)->IsCritical);
    EXPECT_EQ(GlobalRandom().Value(), untouched.Value());

    recipe.Impact.IsCritical = true;
    int criticals = 0;
    for (int i = 0; i < 1000; ++i) {
        const Damage damage = *recipe.GetImpact(weapon);
        criticals += damage.IsCritical;
        // A critical hit adds the default critical damage of 100%, so 10 becomes 20.
        ASSERT_EQ(damage.Amount, damage.IsCritical ? 20 : 10);
    }
    EXPECT_NEAR(criticals, 300, 50);
}

TEST_F(Hits, StealLifeFromTheCriticalAmountBeforeTheTargetsModifiers) {
    tower->SetHPRatio(0.5f);
    // A rate above 1 makes the hit certainly critical.
    tower->Stat().CritRate = 2;
    tower->Stat().LifeSteal.Percent = 0.25f;
    tower->GetWeapon(0)->Data().LifeSteal.Percent = 0.25f;
    tower->GetWeapon(0)->Bonus().LifeStealAddPercent = 1;
    mouse->StatBonus().TakeDamageAddPercent = -0.5f;
    Hit(kPlainImpact);
    // The critical amount is 20. The steal is 0.25 from the unit plus 0.25 * 2 from the weapon, so
    // 15 is healed, although the mouse loses just 10.
    EXPECT_THAT(HealthOf({tower, mouse}), ElementsAre(65, 90));

    mouse->StatBonus().TakeDamageAddPercent = -1;
    Hit(kPlainImpact);
    EXPECT_THAT(HealthOf({tower, mouse}), ElementsAre(65, 90)) << "a hit that does nothing steals nothing";
}

TEST_F(Hits, HealTheWoundedUpToFullHealthAndNobodyElse) {
    const char* heal =
        R"({"effects": "HealthRecovery", "HealthRecovery": {"AttackAddPercent": 2, "AttackAddValue": 5,
                           "Effect": {"effects": "VisualEffect", "VisualEffectId": "spark"}}})";
    mouse->SetHPRatio(0.5f);
    // One heal is 10 * 3 + 5 = 35, so 50 becomes 85 and the next heal stops at 100.
    for (const double health : {85, 100, 100}) {
        Hit(heal);
        EXPECT_EQ(mouse->GetRemainHp(), health);
    }
    // The third heal had nothing to restore and so showed no effect.
    EXPECT_EQ(mouse->VisualEffects().size(), 2u);
    mouse->Die();
    Hit(heal);
    EXPECT_FALSE(mouse->IsAlive());
}

TEST_F(Hits, StackBuffsByIdUntilTheyExpire) {
    for (int i = 0; i < 3; ++i) {
        Hit(R"({"effects": "Buff", "Buff": {"Id": "Slow", "Stackable": 2, "Duration": 1,
                                            "StatBonus": {"SpeedAddPercent": -0.25}}})");
    }
    Hit(R"({"effects": "Buff", "Buff": {"Id": "Endless", "Stackable": 1, "StatBonus": {"SpeedAddValue": 1}}})");
    Hit(R"({"effects": "Buff", "Buff": {"Id": "Mark", "Pernament": true, "Duration": 0.5}})");
    Ticks(31);
    // Two stacks of Slow halve the speed to 10 and Endless adds 1. The third Slow exceeds the
    // stack limit and slows no further.
    EXPECT_EQ(mouse->GetSpeed(), 11);
    Ticks(1);
    EXPECT_EQ(mouse->GetSpeed(), 21);
    // Endless has no duration and Mark is permanent, which outweighs its 0.5 s, so both remain.
    EXPECT_EQ(mouse->Buffs().size(), 2u);
}

TEST_F(Hits, TakeBackWhatABuffGaveThoughAnUpgradeRewroteIt) {
    const Ref<Unit> mage =
        arena.PlaceTower(R"({"AttackRange": 9, "MeleeData": {"DamageData": {"effects": "Buff",
        "Buff": {"Duration": 1, "StatBonus": {"SpeedAddPercent": -0.25}}}}})");
    AttackOnce(mage);
    EXPECT_EQ(mouse->GetSpeed(), 15);
    mage->GetWeapon(0)->Data().MeleeData.DamageData.Buff->StatBonus->SpeedAddPercent = -0.75f;
    Ticks(32);
    // The buff must take back the -0.25 it gave. Taking back the rewritten -0.75 would leave a
    // speed of 30.
    EXPECT_EQ(mouse->GetSpeed(), 20);
}

TEST_F(Hits, BurnOverTime) {
    const struct {
        const char* dot;
        double damage;
        bool lasts;
    } cases[] = {
        {R"({"Interval": 1, "Duration": 3.5})", 40, false},
        {R"({"StartTime": 2, "Interval": 1, "Duration": 3.5, "DamageAddPercent": 1, "DamageAddValue": 1})",
         42, false},
        {R"({"Interval": 1})", 0, false},
        {R"({"Interval": 1, "Permanent": true})", 50, true},
    };
    for (const auto& [dot, damage, lasts] : cases) {
        SCOPED_TRACE(dot);
        mouse->Reset();
        Hit(fmt::format(R"({{"effects": "DOT", "DOT": {}}})", dot));
        Ticks(5 * 32);
        EXPECT_EQ(100 - mouse->GetRemainHp(), damage);
        EXPECT_EQ(!mouse->DOTs().empty(), lasts);
    }
}

TEST_F(Hits, SurviveABurnWhoseVictimIsRecycledByItsDeathListener) {
    for (int i = 0; i < 3; ++i)
        Hit(R"({"effects": "DOT", "DOT": {"Permanent": true, "DamageAddValue": 100}})");
    mouse->OnDie.Add(&manager, [this] {
        mouse->Delete();
        // The pool hands out the same unit again while its burns are still being worked through.
        // The two remaining burns must not reach the new life.
        Mouse(0);
    });
    Ticks(2);
    EXPECT_EQ(mouse->GetRemainHp(), 100);
}

TEST_F(Hits, StopBurningWhenTheirWeaponIsDestroyed) {
    Hit(R"({"effects": "DOT", "DOT": {"Permanent": true, "Interval": 1}})");
    Ticks(1);
    tower->RemoveWeapon(0, true);
    Ticks(64);
    EXPECT_EQ(mouse->GetRemainHp(), 90);
}

TEST_F(Hits, KnockBackAwayFromTheAttackerOnceForEachWeapon) {
    for (int i = 0; i < 2; ++i) Hit(R"({"effects": "Knockback", "Knockback": {"Force": 320}})");
    Ticks(15);
    EXPECT_TRUE(mouse->IsControlled());
    Ticks(1);
    EXPECT_FALSE(mouse->IsControlled());
    // The push covers 7.5 units along (0.6, 0.8).
    EXPECT_THAT(PositionOf(mouse), IsAt(3 + 4.5, 4 + 6));
}

TEST_F(Hits, StunUntilTheLongestStunOfAnyWeaponEnds) {
    Hit(R"({"effects": "Stun", "Stun": {"Stackable": 1, "Duration": 0.5}})");
    // The first stun fills this weapon's single stack, so these 9 seconds are dropped. The other
    // tower's weapon has a stack of its own, and its one second decides the end.
    Hit(R"({"effects": "Stun", "Stun": {"Stackable": 1, "Duration": 9}})");
    DuelTest::Hit(arena.Place("tower", {-9, 0}), mouse,
                  R"({"effects": "Stun", "Stun": {"Stackable": 1, "Duration": 1}})");
    Ticks(31);
    EXPECT_TRUE(mouse->IsControlled());
    Ticks(1);
    EXPECT_FALSE(mouse->IsControlled());
}

}  // namespace
}  // namespace TD
