// Whole stages, and the ways in which a battle ends.
#include "battle/flow/flow_test.h"
#include "battle/grid/grid_map.h"
#include "battle/mover/building_troop_controller.h"
#include "combat/camera/camera_follow.h"
#include "engine/render/camera.h"

namespace {

using Stage = FlowTest;

TEST_F(Stage, IsWonWithTowersAnAxeAbilitiesAndTheSkill) {
    Begin();
    Ground::MoveHero({4.5f, 3.3f});
    const Ref<Building> archer = Ground::Build("Archer", {4, 6})->GetComponent<Building>();
    Ground::Build("Cannoneer", {9, 6});

    for (int wave = 0; wave < 3; ++wave) {
        Ground::GetMap()->ExpandLand();
        archer->UpgradeBuilding(1);
        battle().AddAbilityHero(Ability("Hero_Attack1"));
        battle().AddAbilityTower(Ability("Archer_Power"));
        game.Run(2);
        battle().Play();
        // Gives the enemies time to walk in before the skill is used.
        game.Run(7);
        hero().ActiveSkill();
        game.Run(1);
        game.Screenshot(fmt::format("stage_wave_{}", wave + 1));
        // Leaves the loop's wave on either outcome, passed or complete, so a lost battle shows up
        // in the events below and not as a timeout.
        RunUntil([] { return battle().CurrentState() != State::Battle; });
    }
    // The third wave is the last and ends in a win alone, without a "passed" before it.
    EXPECT_EQ(events, "battle passed prepare battle passed prepare battle win ");
    EXPECT_EQ(battle().TotalEnemyKilled(), EnemiesOf(3));
    EXPECT_EQ(Ground::GetMap()->ExpandedIndex(), 3);
    // Three upgrades by one star each, from the first star to the fourth.
    EXPECT_EQ(archer->BuildingStar(), 4);
    // Coins are paid when the next wave is prepared. Nothing is prepared after the third wave, so
    // only the first two are sure to have paid, with at least 1 a coin.
    EXPECT_GE(battle().Silver(), EnemiesOf(2)) << "the coins of the first two waves";
    EXPECT_FALSE(UIManager::GetVisiblePopup("Battle"));
}

TEST_F(Stage, IsLostWhenNobodyDefendsTheMainBuilding) {
    Begin();
    Ground::MoveHero(kOutOfTheWay);
    battle().Play();
    RunUntil([] { return battle().CurrentState() == State::Complete; });
    EXPECT_EQ(events, "battle lose ");
    EXPECT_FALSE(Ground::GetMap()->MainBuilding()->IsAlive());
}

TEST_F(Stage, ABreakerGoesThroughAWallThatOthersWalkRound) {
    constexpr int kRow = 7;
    constexpr int kGap = 13;
    config.Stage = 6;
    config.MapId = "Map6";
    // The building has to outlast the siege, as the battle must go on until both kinds of enemy
    // have been seen in the wall's row.
    config.MainBuildingHP = 1e6;
    Begin();
    SkipToWave(1);
    Ground::MoveHero(kOutOfTheWay);
    const Ref<Map> map = Ground::GetMap();
    // Walks a copy of the list, so that removing buildings cannot disturb the loop.
    for (const Ref<Building> building : std::vector(map->ListBuildings())) {
        if (building->BuildingUnit() != map->MainBuilding()) map->RemoveBuilding(building);
    }
    // The wall fills x 0 to 12 of the row and leaves the cells from 13 on open.
    for (int x = 0; x < kGap; ++x) Ground::Build("Wall_1", {x, kRow});

    // Holds, by enemy ID, on which side of the gap's edge that kind was seen in the row: true at x
    // 13 or more, false where the wall stands. A kind that used both ways would hold two values
    // and fail the comparison below.
    std::map<std::string, std::set<bool>> usedGap;
    battle().Play();
    RunUntil([&] {
        for (const Ref<TD::Unit> enemy : Enemies()) {
            const Vec2Int cell = map->GetGridPositionFromWorld(enemy->GetTransform().Position());
            if (cell.y == kRow) usedGap[enemy->ID()].insert(cell.x >= kGap);
        }
        return usedGap.size() == 2;
    });
    EXPECT_EQ(usedGap["Mouse1"], std::set{true});
    EXPECT_EQ(usedGap["Breaker1"], std::set{false});
    // At least one wall is gone, so the breaker came through by destroying it.
    EXPECT_LT(std::ssize(map->GetBuildingsByType(VelBuildingId::Wall_1)), kGap);
}

using BattleEnd = FlowTest;

TEST_F(BattleEnd, ComesOnlyOnce) {
    Begin();
    // Hero and main building both fall, yet a single loss is noted. Win, Exit and Play after it
    // add no event, so the first end stands.
    Ground::Hero().Die();
    Ground::GetMap()->MainBuilding()->Die();
    battle().Win();
    battle().Exit();
    battle().Play();
    EXPECT_EQ(events, "lose ");
}

TEST_F(BattleEnd, LeavingFreezesTheWaveForGood) {
    Begin();
    battle().Play();
    RunUntil([&] { return Enemies().size() == 2; });
    Enemies().front()->Die();
    // Enemies lists only the living, so the front is now the other of the two.
    const Ref<TD::Unit> survivor = Enemies().front();
    const Vec3 position = survivor->GetTransform().Position();

    battle().Exit();
    // With the pause lifted, the wave has to stay still by itself: in eight seconds nobody new
    // comes and the survivor does not move.
    objects().IsPause = false;  // as the settings do when they have hidden
    game.Run(8);
    EXPECT_EQ(Enemies(), std::vector{survivor});
    EXPECT_EQ(survivor->GetTransform().Position(), position);
    survivor->Die();
    // Neither the kill made before leaving nor the one made after it is counted.
    EXPECT_EQ(battle().TotalEnemyKilled(), 0);
    EXPECT_EQ(events, "battle lose ");
}

TEST_F(BattleEnd, BetweenWavesPreparesNoOther) {
    Begin();
    // Returns in the frame in which the wave index rises, before the next wave is prepared, so
    // Exit falls into the gap between the two.
    ClearWave();
    battle().Exit();
    game.Run(3);
    EXPECT_EQ(events, "battle passed lose ");
    // The index had risen in ClearWave, and leaving has set it back.
    EXPECT_EQ(battle().WaveIndex(), 0);
}

using Battle = FlowTest;

TEST_F(Battle, NamesAMapThatDoesNotExist) {
    config.MapId = "Nowhere";
    EXPECT_THAT([&] { Begin(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Nowhere")));
}

TEST_F(Battle, SpendsOnlySilverThatIsThere) {
    config.Silver = 10;
    Begin();
    // A negative gift is ignored. Were it taken off, 5 would remain and the payment of 10 below
    // would fail.
    battle().AddSilver(-5);
    EXPECT_FALSE(battle().SubSilver(-1));
    EXPECT_FALSE(battle().SubSilver(11));
    EXPECT_TRUE(battle().SubSilver(10));
    EXPECT_EQ(battle().Silver(), 0);
}

TEST_F(Battle, FreesAHeroWhoIsWalledIn) {
    Begin();
    // The middle of cell (2, 6) for cells of 0.6: 2 * 0.6 + 0.3 = 1.5 and 6 * 0.6 + 0.3 = 3.9. The
    // eight walls below take all the cells around it, corners included.
    const Vec3 cell(1.5f, 3.9f, 0);
    Ground::MoveHero(cell);
    // A hero with a way out is left where he stands.
    battle().CheckHeroIsBlocked();
    EXPECT_EQ(Ground::Hero().GetTransform().Position(), cell);

    for (const Vec2Int wall : {Vec2Int(1, 5), {2, 5}, {3, 5}, {1, 6}, {3, 6}, {1, 7}, {2, 7}, {3, 7}})
        Ground::Build("Wall_1", wall);
    battle().CheckHeroIsBlocked();
    EXPECT_EQ(Ground::Hero().GetTransform().Position(),
              Ground::GetMap()->MainBuilding()->GetTransform().Position());
}

TEST_F(Battle, HoldsSpawnsWhilePausedAndScalesThemByTheWave) {
    // Three different factors, so that a scale applied to the wrong stat would show.
    config.LstWaveConfig = {{.EnemyHpScale = 2, .EnemySpeedScale = 0.5f, .EnemyDmgScale = 3}};
    Begin();
    objects().IsPause = true;
    battle().Play();
    game.Run(5);
    EXPECT_TRUE(Enemies().empty());

    objects().IsPause = false;
    // One frame after the pause is enough for the first enemy, so its spawn was held back and not
    // skipped.
    game.Step();
    ASSERT_FALSE(Enemies().empty());
    const TD::Unit& mouse = *Enemies().front();
    const ConfigEnemyRecord& row = *ConfigManager::Enemy().Get(mouse.ID());
    EXPECT_EQ(mouse.GetRemainHp(), row.HP * 2);
    EXPECT_EQ(mouse.GetSpeed(), row.Speed * 0.5f);
    EXPECT_EQ(mouse.GetAttack(), row.Attack * 3);
}

TEST_F(Battle, CoinsLieOutOfReachUntilTheNextWaveIsPrepared) {
    // Makes each coin worth less than 1 before rounding, so that the silver equals the number of
    // coins collected.
    config.DropSilverFactor = 0.001f;
    Begin();
    ClearWave();
    game.Run(1.9f);
    EXPECT_EQ(battle().Silver(), 0);
    game.Run(1.5f);
    EXPECT_EQ(battle().Silver(), EnemiesOf(1)) << "each coin is rounded up to 1";

    // The index is already 1, so this plays just one more wave, and the total becomes that of two
    // waves.
    SkipToWave(2);
    game.Run(1.5f);
    EXPECT_EQ(battle().Silver(), EnemiesOf(2)) << "a reused coin pays once more";
}

TEST_F(Battle, TheSkillsClocksRunOnlyWhileAWaveIsFought) {
    using Skill = HeroController::State;
    Begin();
    hero().ActiveSkill();
    // One second longer than the skill lasts, yet the skill's weapon is still in hand, because its
    // clock stands still before the wave.
    game.Run(hero().GetMaxActiveCoolDown() + 1);
    EXPECT_EQ(Ground::Hero().Weapons(), std::vector{hero().WeaponSkill()});

    Ground::MoveHero(kOutOfTheWay);
    battle().Play();
    game.Run(hero().GetMaxActiveCoolDown() + 0.1f);
    // Asked for during the cooldown, the skill is refused: the state stays and the normal weapon
    // is kept.
    hero().ActiveSkill();
    EXPECT_EQ(hero().CurrentState(), Skill::CoolDown);
    EXPECT_EQ(Ground::Hero().Weapons(), std::vector{hero().WeaponNormal()});
    game.Run(hero().GetMaxCoolDown());
    EXPECT_EQ(hero().CurrentState(), Skill::WaitActive);
}

TEST_F(Battle, AnEnemysStepNeverGoesPastItsPoint) {
    Begin();
    Ground::MoveHero(kOutOfTheWay);
    const Vec3 end(2.1f, 5.1f, 0);
    // Both stretches are 0.6 long, from y 5.7 to 5.1 and from x 1.5 to 2.1. Two steps of 0.4 would
    // cover 0.8.
    const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", {1.5f, 5.7f}, Route({{1.5f, 5.1f, 0}, end}));
    mouse->Stat().Speed = 160;  // 0.4 a frame, so that a full step misses each point by 0.2
    game.Step(40, kLongestFrame);
    EXPECT_EQ(mouse->GetTransform().Position(), end);
}

TEST_F(Battle, APlainWalkerEndsOnItsLastPoint) {
    // 1.125 and 2 have exact float values, so the end can be compared without a tolerance.
    const Ref<SceneObject> walker =
        game.SpawnJson(R"({"components": {"Enemy": {"_path": [[1.125, 0, 0], [1.125, 2, 0]]}}})");
    game.Step(30, kLongestFrame);
    EXPECT_EQ(walker->GetTransform().Position(), Vec3(1.125f, 2, 0));
}

TEST_F(Battle, AFallenTroopIsReplacedAfterTheWait) {
    Begin();
    const auto barracks = game.SpawnJson(R"({"base": "small_map/tower", "components":
        {"BuildingTroopController": {"_unit": ".", "_lstSpawnPoints": [".", "."]}}})")
                              ->GetComponent<BuildingTroopController>();
    barracks->Spawn({.TroopId = "Mouse1", .TroopCount = 2, .SpawnWaitTime = 1});
    ASSERT_EQ(barracks->Troops().size(), 2u);
    // Copies the reference first, because the fallen troop leaves the list it is taken from.
    Ref(barracks->Troops().front())->Die();
    // Time is passed by hand. 0.6 is short of the wait of 1, so the place is still empty; the four
    // further updates bring the total to 3.
    barracks->UpdateDT(0.6f);
    EXPECT_EQ(barracks->Troops().size(), 1u);
    for (int i = 0; i < 4; ++i) barracks->UpdateDT(0.6f);
    EXPECT_EQ(barracks->Troops().size(), 2u);
}

TEST_F(Battle, AnIndicatorStaysOnScreenWhenItsMarkerLeaves) {
    Begin();
    const Ref<SceneObject> marker =
        game.SpawnJson(R"({"name": "Lone", "position": [4, 5], "children": [{"name": "Pin",
        "components": {"SpriteIndicator": {"_parent": "..", "screenEdgePadding": 0.1}}}]})");
    const Transform& pin = game.Find("Lone/Pin").GetTransform();
    game.Step();
    EXPECT_EQ(pin.Position(), Vec3(4, 5, 0));

    marker->GetTransform().SetPosition({1000, 5, 0});
    game.Step();
    // The viewport runs from 0 to 1, and a padding of 0.1 at the right edge leaves 0.9.
    EXPECT_NEAR(battle().GetCameraFollow()->GetCamera()->WorldToViewportPoint(pin.Position()).x, 0.9f, 0.01f);
}

}  // namespace
