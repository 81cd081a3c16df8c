/*
 * Checks the slots laid around a centre point, from which attackers take positions. Layout,
 * allocation, the shared instance and the debug drawing are tested in turn on allocators spawned
 * from JSON. Slots are known by index, and -1 stands for none.
 */
#include "combat/mover/attack_position_allocator.h"

#include <algorithm>

#include "combat/combat_test.h"
#include "engine/render/debug_lines.h"

namespace {

using TD::AttackPositionAllocator;

class AttackPositionAllocatorTest : public CombatTest {
protected:
    Ref<AttackPositionAllocator> Make(int count, bool active = true) {
        return game
            .SpawnJson(fmt::format(R"({{"position": [10, 20, 1], "active": {}, "components":
                {{"AttackPositionAllocator": {{"_centerPoint": ".", "_positionCount": {}}}}}}})",
                                   active, count))
            ->GetComponent<AttackPositionAllocator>();
    }

    // The z of 1 shows that slots keep the depth of their centre.
    static constexpr Vec3 kCenter{10, 20, 1};
};

TEST_F(AttackPositionAllocatorTest, LaysSlotsClockwiseFromTheTop) {
    // The size of each layout is the count asked for. With 8, some slots share a point, so
    // different indices do not promise different places.
    const std::vector<Vec2> layouts[] = {
        {},
        {{0, 0.75}, {1, 0}, {0, -0.75}, {-1, 0}},
        {{-1, 0.75}, {1, 0.75}, {1, 0}, {0, -0.75}, {-1, 0}},
        {{-1, 0.75}, {1, 0.75}, {1, 0.75}, {1, -0.75}, {1, -0.75}, {-1, -0.75}, {-1, -0.75}, {-1, 0.75}},
    };
    for (const std::vector<Vec2>& layout : layouts) {
        const int count = static_cast<int>(layout.size());
        const auto allocator = Make(count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(allocator->GetPosition(i), kCenter + Vec3(layout[i], 0)) << i << " of " << count;
        // An index outside the slots, on either side, falls back to the centre.
        EXPECT_EQ(allocator->GetPosition(count), kCenter);
        EXPECT_EQ(allocator->GetPosition(-1), kCenter);
    }
}

TEST_F(AttackPositionAllocatorTest, HandsOutTheLowestFreeSlot) {
    const auto allocator = Make(8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(allocator->AllocatePosition(), i);
    // -1 and 8 are no slots, and releasing them must change nothing. Then 3 comes back before 5
    // although it was released later, and -1 tells that all are taken.
    for (const int index : {-1, 8, 5, 3}) allocator->ReleasePosition(index);
    for (const int index : {3, 5, -1}) EXPECT_EQ(allocator->AllocatePosition(), index);
}

TEST_F(AttackPositionAllocatorTest, TheNewestIsTheInstanceUntilItIsDestroyed) {
    const auto older = Make(8);
    const auto newer = Make(8);
    // Destroying an older allocator must not clear the instance that a newer one has taken over.
    older->GetObject().DestroyNow();
    EXPECT_EQ(AttackPositionAllocator::Instance(), newer);
    newer->GetObject().DestroyNow();
    EXPECT_FALSE(AttackPositionAllocator::Instance());
}

TEST_F(AttackPositionAllocatorTest, ShowsItsSlotsToADebugHook) {
    std::vector<Color> lines;
    DebugLines::SetHook([&](Vec2, Vec2, Color color) { lines.push_back(color); });
    const auto linesOf = [&](Color color) { return std::ranges::count(lines, color); };

    Make(4)->AllocatePosition();
    game.Step();
    // The white mark serves as the measure, so the test need not know how many lines a mark has.
    const auto linesOfAMark = linesOf(kWhite);
    ASSERT_GT(linesOfAMark, 0);
    EXPECT_EQ(linesOf({1, 1, 0}), 4);
    // One slot is taken and drawn red, the other three are free and green.
    EXPECT_EQ(linesOf({1, 0, 0}), linesOfAMark);
    EXPECT_EQ(linesOf({0, 1, 0}), 3 * linesOfAMark);

    // Called directly on an inactive allocator, whose slots are drawn in cyan.
    Make(5, false)->DrawDebugLines();
    EXPECT_EQ(linesOf({0, 1, 1}), 5 * linesOfAMark);
}

}  // namespace
