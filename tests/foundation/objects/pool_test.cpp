/*
 * Checks that pooled objects are handed out, taken back and reused without being stacked twice. A
 * pool works as a stack, so the object returned last comes out first, and the tests read the order
 * of later Get calls to learn what was stacked. Objects can come back through the pool, through
 * their own timer or by being switched off, and these ways must not count one return twice.
 */
#include "foundation/foundation_test.h"
#include "foundation/pool/auto_delete_object.h"
#include "foundation/pool/tamsel_object_pool.h"

namespace {

using testing::ElementsAre;
using Pool = BexObjectPool<AutoDeleteObject>;

struct Pools : FoundationTest {
    Ref<AutoDeleteObject> Spark(float life) {
        // Doubled braces stand for single ones in the format, and the lone pair takes the life.
        // The odd position and scale show that a copy does not keep the template's placing.
        const char* json = R"({{"active": false, "position": [9, 9], "scale": 3,
                                "components": {{"AutoDeleteObject": {{"_timeLife": {}}}}}}})";
        return game.SpawnJson(fmt::format(fmt::runtime(json), life))->GetComponent<AutoDeleteObject>();
    }

    Ref<Transform> shelf = game.SpawnJson(R"({"position": [1, 2]})")->GetTransform();
};

TEST_F(Pools, HandOutTheLastReturnedWhereItWasLeft) {
    Pool pool(Spark(0), shelf);
    const auto a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(a->GetTransform().Position(), shelf->Position());
    EXPECT_EQ(a->GetTransform().LocalScale(), Vec3(1));

    a->GetTransform().SetParent(nullptr);
    a->GetTransform().SetPosition({5, 6, 0});
    pool.Remove(a);
    pool.Remove(nullptr);
    // Returns b and c, but not a again. The stack is then a, b, c and empties from the end: c, b,
    // a.
    pool.RemoveAll();
    EXPECT_FALSE(c->GetObject().IsActive());
    EXPECT_THAT((std::vector{pool.Get(), pool.Get(), pool.Get()}), ElementsAre(c, b, a));
    EXPECT_TRUE(a->IsLive());
    EXPECT_EQ(a->GetTransform().Parent(), shelf);
    // The object is back under the shelf but stands where it was left in the world, not at the
    // shelf.
    EXPECT_EQ(a->GetTransform().Position(), Vec3(5, 6, 0));

    // All three are out again, so this must make a fourth. Had one been stacked twice, it would be
    // handed out here and the total would stay 3.
    pool.Get();
    EXPECT_EQ(pool.AllObjects().size(), 4u) << "nothing was stacked twice";
}

TEST_F(Pools, WithoutATemplateGiveOnlyPreloadsThatStillExist) {
    const auto kept = Spark(0), lost = Spark(0);
    Pool pool(nullptr, shelf, {kept, lost});
    lost->GetObject().DestroyNow();
    // The destroyed preload is passed over. With no template to copy, the pool has nothing more to
    // give after the one that is left.
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_FALSE(pool.Get());
}

TEST_F(Pools, ATimedObjectGoesBackToItsPoolOrIsDestroyed) {
    Pool pool(Spark(2), shelf);
    const auto pooled = pool.Get(), loose = pool.Get(), forced = pool.Get();
    pooled->ObjectPool = forced->ObjectPool = pool;
    game.Run(1);
    // Given back at 1 second and taken out again at once, it has a new life that lasts until 3. At
    // 2.1 seconds, pooled is back in the pool and loose, which has no pool, is destroyed.
    forced->ForceDelete();
    ASSERT_EQ(pool.Get(), forced);
    game.Run(0.9f);
    EXPECT_TRUE(pooled->IsLive());
    game.Run(0.2f);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(forced->IsLive()) << "its first timer was cancelled";
    EXPECT_EQ(pool.Get(), pooled);
}

TEST_F(Pools, ATimedObjectTakenBackEarlyIsStackedOnce) {
    Pool pool(Spark(2), shelf);
    const auto early = pool.Get();
    early->ObjectPool = pool;
    game.Run(1);
    pool.RemoveAll();
    // Passes 2 seconds, when the first timer would have fired, while the object lies in the pool.
    game.Run(1.5f);
    EXPECT_EQ(pool.Get(), early);
    EXPECT_NE(pool.Get(), early) << "its first timer gave it back a second time";

    // Taken out at 2.5 seconds, its second life ends at 4.5: it is active at 4.0 and gone at 4.6.
    game.Run(1.5f);
    EXPECT_TRUE(early->GetObject().IsActive()) << "it has a whole life again";
    game.Run(0.6f);
    EXPECT_FALSE(early->GetObject().IsActive());
}

TEST_F(Pools, ASceneItemReturnsOnceHoweverItIsSwitchedOff) {
    const auto pool = game.SpawnJson(R"({
        "components": {"TamselObjectPool": {"_prefabItem": "Icon", "_transContainer": "."}},
        "children": [{"name": "Icon", "active": false, "components": {"TamselObjectPoolItem": {}}}]})")
                          ->GetComponent<TamselObjectPool>();
    const auto carried = pool->Get(), other = pool->Get();
    carried->GetTransform().SetParent(shelf);
    // Switching off the parent switches off the item as well, which sends it back to the pool's
    // container.
    shelf->GetObject().SetActive(false);
    EXPECT_EQ(carried->GetTransform().Parent().Get(), &pool->GetTransform());
    EXPECT_FALSE(carried->IsLive());

    // Returns only other, on top of carried. The third Get must therefore give a new item, as
    // carried was stacked once.
    pool->RemoveAll();
    EXPECT_EQ(pool->Get(), other);
    EXPECT_EQ(pool->Get(), carried);
    EXPECT_THAT(pool->Get(), testing::Not(testing::AnyOf(carried, other)));
}

}  // namespace
