/*
 * Checks the order in which the manager ticks its objects, when it lists them, and how deleted
 * ones return for reuse. Test mice append their letter to a shared string at each tick, so one
 * comparison shows who ran and in what order. The remaining tests cover coins, ids without a
 * template, and a long fight that must stop creating objects once its pools are filled.
 */
#include "combat/duel_test.h"

namespace TD {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TestCoin : Coin {
    void Setup(Ref<BexObjectPool<Coin>> fromPool, Ref<Unit> fromEnemy) override {
        pool = fromPool;
        enemy = fromEnemy;
    }
    // Neither Setup nor a return to the pool resets this count, so it adds up over the coin's
    // uses.
    void UpdateDt(float) override { ++ticks; }
    const std::string& GetPoolId() const override { return OriginPoolId(); }

    Ref<BexObjectPool<Coin>> pool;
    Ref<Unit> enemy;
    int ticks = 0;
};

class ObjectManager : public DuelTest {
protected:
    /// A mouse that writes `name` into `order` at each tick.
    Ref<Unit> Named(char name) {
        const Ref<Unit> unit = Mouse(0);
        // Clearing first leaves the letter as the unit's sole listener, even if the unit had
        // others before.
        unit->OnUpdateDt.Clear();
        unit->OnUpdateDt.Add(&manager, [this, name] { order += name; });
        return unit;
    }

    std::string NextTick() {
        order.clear();
        Ticks(1);
        return order;
    }

    std::string order;
};

TEST_F(ObjectManager, TicksTheNewestFirstAndNothingWhilePaused) {
    for (const char name : {'a', 'b', 'c'}) Named(name);
    EXPECT_EQ(NextTick(), "cba");
    manager.IsPause = true;
    EXPECT_EQ(NextTick(), "");
}

TEST_F(ObjectManager, AdvancesEachObjectOnceWhenOneRemovesAndAddsOthersDuringTheTick) {
    const std::vector units{Named('a'), Named('b'), Named('c'), Named('d'), Named('e')};
    // The listener is owned by the unit and not by the manager, so RemoveAll below drops it alone
    // and 'd' keeps writing its letter.
    units[3]->OnUpdateDt.Add(units[3].Get(), [&] {
        // At this moment e has ticked, while b and a are still due. Hence e's letter stays in the
        // first result and theirs never appear.
        for (const int i : {0, 4, 1}) units[i]->Delete();
        Named('f');
        units[3]->OnUpdateDt.RemoveAll(units[3].Get());
    });
    // The newcomer f waits for the next tick, where it comes first as the newest.
    EXPECT_EQ(NextTick(), "edc");
    EXPECT_EQ(NextTick(), "fdc");
    units[3]->Delete();
    EXPECT_EQ(NextTick(), "fc");
}

TEST_F(ObjectManager, GoesOnPastAnObjectThatThrowsOrWasDestroyed) {
    Named('a');
    // Ticking runs from the newest down, so the throwing mouse and the destroyed one both come
    // before 'a'. Its letter proves that the loop got past them.
    Named('b')->GetObject().DestroyNow();
    Mouse(0)->OnUpdateDt.Add(&manager, [] { throw std::runtime_error("broken listener"); });
    EXPECT_EQ(NextTick(), "a");
    EXPECT_EQ(manager.GetUnitsByTeam("Mouse").size(), 2u);
    game.ExpectError("broken listener");
}

TEST_F(ObjectManager, HandsOutAUnitThatWasDeletedTwiceOnlyOnce) {
    const Ref<Unit> first = Mouse(0);
    first->Delete();
    first->Delete();
    EXPECT_EQ(Mouse(0), first);
    // Had the second Delete pooled the unit again, this call would hand out the same unit a second
    // time.
    EXPECT_NE(Mouse(0), first);
}

TEST_F(ObjectManager, TakesInAUnitThatNoPoolMade) {
    const Ref<Unit> placed =
        game.SpawnJson(
                R"({"base": "arena/mouse", "components": {"Unit": {"_id": "gate", "_playOnStart": true}}})")
            ->GetComponent<Unit>();
    placed->OnUpdateDt.Add(&manager, [this] { order += 'p'; });
    EXPECT_EQ(NextTick(), "");
    EXPECT_FALSE(manager.AddUnit(nullptr));
    manager.AddUnit(placed);
    // Adding twice must not tick twice, or the next result would be "pp".
    manager.AddUnit(placed);
    EXPECT_EQ(NextTick(), "p");

    placed->Delete();
    EXPECT_EQ(NextTick(), "");
    // A unit that was spawned outside the manager still goes to a pool under its own id when
    // deleted, and is found there.
    EXPECT_EQ(manager.CreateUnit("gate"), placed);
}

TEST_F(ObjectManager, ListsUnitsFromTheirPlayToTheirDeath) {
    const Ref<Unit> unit = manager.CreateUnit("mouse");
    EXPECT_THAT(manager.GetUnitsByTeam("Mouse"), IsEmpty());
    unit->Play();
    // Held by reference, so the later checks see units join and leave without asking again.
    const auto& team = manager.GetUnitsByTeam("Mouse");
    const Ref<Unit> other = Mouse(0);
    const Ref<Unit> tower = arena.PlaceTower();
    EXPECT_THAT(team, ElementsAre(unit, other));

    unit->Die();
    EXPECT_THAT(team, ElementsAre(other));
    EXPECT_THAT(manager.GetUnitsByUnitGroup("Walker"), ElementsAre(other));
    EXPECT_THAT(manager.GetUnitsByUnitGroup("Tower"), ElementsAre(tower));
}

TEST_F(ObjectManager, TicksACoinUntilItIsGivenBack) {
    RegisterComponents<TestCoin>();
    arena.Define("coin", R"({"components": {"TestCoin": {}}})");
    const Ref<Unit> enemy = Mouse(0);
    const Ref<TestCoin> coin = manager.CreateGoldDrop(enemy).As<TestCoin>();
    EXPECT_EQ(coin->enemy, enemy);
    EXPECT_EQ(coin->pool.Get(), &manager.GetGoldDropPool());
    Ticks(1);
    manager.ReturnGoldDrop(coin);
    Ticks(1);
    EXPECT_EQ(manager.CreateGoldDrop(enemy).As<TestCoin>(), coin);
    Ticks(1);
    // One tick before the return and one after the reuse make 2. The tick in between, spent in the
    // pool, does not count.
    EXPECT_EQ(coin->ticks, 2);
}

TEST_F(ObjectManager, LogsAnIdWithoutATemplateAndTheFightGoesOn) {
    EXPECT_FALSE(manager.CreateUnit("no_unit"));
    const Ref<Unit> mouse = Mouse(1);
    AttackOnce(
        arena.PlaceTower(R"({"WeaponType": "Ranged", "RangedData": {"ProjectileData": {"Id": "no_shot"}}})"));
    AttackOnce(arena.PlaceTower(R"({"WeaponType": "Ranged", "RangedData": {"ProjectileData": {
        "CollisionDamage": {"Impact": {"Effect": {"effects": "VisualEffect", "VisualEffectId": "no_spark"}}},
        "CreateExplosion": true, "Explosion": {"Id": "no_blast"}}}})"));
    Ticks(8);
    // The second tower's shot still takes 10 from 100, although its spark and its blast have no
    // template.
    EXPECT_EQ(mouse->GetRemainHp(), 90);
    for (const char* id : {"no_unit", "no_shot", "no_spark", "no_blast"}) game.ExpectError(id);
}

TEST_F(ObjectManager, MakesNoObjectsInASteadyFightOnceThePoolsAreWarm) {
    arena.PlaceTower(R"({"WeaponType": "Ranged", "AttackSpeed": 4, "RangedData": {"ProjectileNumber": 3,
        "ProjectileData": {"CreateExplosion": true, "CollisionDamage": {"Impact": {
            "Effect": {"effects": "VisualEffect", "VisualEffectId": "spark", "Duration": 0.5}}}}}})");
    int deaths = 0;
    const auto fight = [&](int ticks) {
        // The step expression runs after continue too, so time advances whether or not a mouse was
        // placed.
        for (int i = 0; i < ticks; ++i, Ticks(1)) {
            if (!manager.GetUnitsByTeam("Mouse").empty()) continue;
            Mouse(2);
            ++deaths;
        }
    };
    // 600 ticks are 18.75 seconds, in which the pools grow to what this fight needs.
    fight(600);
    const size_t objects = Object::LiveCount();
    const size_t listeners = EventBase::TotalListenerCount();
    deaths = 0;
    fight(1200);
    // Guards against an empty proof: equal counts would mean little if hardly any mouse had been
    // replaced.
    EXPECT_GT(deaths, 10);
    EXPECT_EQ(Object::LiveCount(), objects);
    EXPECT_EQ(EventBase::TotalListenerCount(), listeners);
}

}  // namespace
}  // namespace TD
