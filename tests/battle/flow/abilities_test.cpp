// What is offered when the hero gains a level, and what a pick does.
#include "battle/flow/flow_test.h"
#include "combat/weapon/radar.h"

namespace {

using Abilities = FlowTest;

// Both requests are made before a frame has run, so the second has to wait until the first offer
// is hidden. The pause is checked in each round while an offer shows, and has to be gone once the
// second has hidden.
TEST_F(Abilities, OffersFollowEachOtherAndPauseUntilTheLastHasHidden) {
    Begin();
    battle().OpenAbilityDrop();
    battle().OpenAbilityDrop();
    for (int i = 0; i < 2; ++i) {
        game.Run(1);
        ASSERT_TRUE(Offer());
        EXPECT_TRUE(objects().IsPause);
        Offer()->Hide();
        game.Run(1);
    }
    EXPECT_FALSE(Offer());
    EXPECT_FALSE(objects().IsPause);
}

TEST_F(Abilities, OnlyAllowedOnesThatCanStillStackAreOffered) {
    config.AbilityDropRate = {};
    config.LstAbilityTypes = {AbilityType::Speed};
    Begin();
    const ConfigAbilityRecord& speed = Ability("Hero_Speed1");
    // Each round adds one stack. After MaxStack of them the one allowed ability is full, so the
    // request that follows finds nothing to offer and must not leave the battle paused behind an
    // empty popup.
    for (int i = 0; i < speed.MaxStack; ++i) {
        EXPECT_EQ(battle().RandomAbilities(), std::vector{&speed});
        battle().AddAbilityHero(speed);
    }
    battle().OpenAbilityDrop();
    EXPECT_FALSE(objects().IsPause);
    game.Run(1);
    EXPECT_FALSE(Offer());
}

TEST_F(Abilities, TheMythicalChanceGrowsByTheWaveAndEatsIntoTheLegendary) {
    // One draw is compared at each wave, so the rates have to make the result certain: Legendary
    // at index 1, and Mythical at index 2, where the grown chance has displaced it.
    config.AbilityDropRate = {.Legendary = 2, .Mythical = 0, .MythicalPlus = 2};
    Begin();
    SkipToWave(1);
    EXPECT_EQ(battle().RandomRarity(), AbilityRarity::Legendary);
    SkipToWave(2);
    EXPECT_EQ(battle().RandomRarity(), AbilityRarity::Mythical);
}

TEST_F(Abilities, ARangePickReachesTheRadarAtOnce) {
    Begin();
    const TD::Radar& radar = *Ground::Hero().GetWeapon(0)->GetRadar();
    const float before = radar.Range();
    battle().AddAbilityHero(Ability("Hero_AttackRange2"));
    // No frame runs between the pick and this reading, so the radar may not wait for an update to
    // take the new range.
    EXPECT_FLOAT_EQ(radar.Range(), before * 1.25f);
}

TEST_F(Abilities, ATowerPickGoesToThoseOfItsKindThatStandNow) {
    Begin();
    const Ref<TD::Unit> cannoneer = Ground::Build("Cannoneer", {1, 5});
    battle().AddAbilityTower(Ability("Archer_Power"));
    // With no archer standing, the pick is dropped and not even counted as a stack.
    EXPECT_EQ(battle().AbilityStacks("Archer_Power"), 0);

    const Ref<TD::Unit> archer = Ground::Build("Archer", {4, 5});
    for (const char* id : {"Archer_Power", "Archer_Volley", "Archer_Star"})
        battle().AddAbilityTower(Ability(id));
    EXPECT_EQ(battle().AbilityStacks("Archer_Power"), 1);
    // A single share of 0.25: the pick made before the archer was built is not made up for later.
    EXPECT_EQ(archer->StatBonus().AttackAddPercent, 0.25f);
    EXPECT_EQ(archer->GetWeapon(0)->Bonus().ProjectileCountAdd, 1);
    EXPECT_EQ(archer->GetComponent<Building>()->BuildingStar(), 2);
    EXPECT_EQ(cannoneer->StatBonus().AttackAddPercent, 0);
}

TEST_F(Abilities, ALevelGainedWithTheLastKillOffersNothing) {
    Begin();
    SkipToWave(2);
    battle().Play();
    RunUntil([&] {
        for (const Ref<TD::Unit> enemy : Enemies()) {
            // Subscribes just before the last kill of the three waves, so that no earlier kill
            // brings up an offer that would hold up the battle.
            if (battle().TotalEnemyKilled() == EnemiesOf(3) - 1) OfferAtEveryKill();
            enemy->Die();
        }
        return battle().CurrentState() == State::Complete;
    });
    game.Run(1);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(objects().IsPause);
}

/// The parameter is the number of frames for which the offer has been asked for.
class OfferAtTheEnd : public FlowTest, public testing::WithParamInterface<int> {};

// Lose has to deal with both requests, the one in front and the one queued, or the second would
// appear during the two seconds that follow.
TEST_P(OfferAtTheEnd, IsClosedWithThoseThatWaitBehindIt) {
    Begin();
    battle().OpenAbilityDrop();
    battle().OpenAbilityDrop();
    game.Step(GetParam());
    battle().Lose();
    game.Run(2);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(objects().IsPause);
}

INSTANTIATE_TEST_SUITE_P(RequestedShowingAndShown, OfferAtTheEnd, testing::Values(0, 3, 60));

}  // namespace
