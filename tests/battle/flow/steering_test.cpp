/*
 * Checks how the hero's muzzle follows his target and how a raider waits for an attack slot and
 * then holds it. The fixture begins the battle in its constructor, so a test can place its units
 * at once. Both tests judge by positions after some frames, and the second also by what the slot
 * allocator hands out.
 */
#include "battle/flow/flow_test.h"
#include "combat/view/weapon_shoot_point.h"

namespace {

class Steering : public FlowTest {
protected:
    Steering() { Begin(); }

    static Vec2 PositionOf(const TD::Unit& unit) { return unit.GetTransform().Position(); }
};

TEST_F(Steering, TheHeroTurnsHisMuzzleTowardsHisTarget) {
    const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", {4.5f, 8});
    // Keeps the target alive under the hero's fire through all four measurements.
    mouse->Stat().MaxHP = 1e6;
    const auto muzzleWithTargetAt = [&](Vec2 offset) {
        Ground::MoveHero(PositionOf(*mouse) - offset);
        game.Step(3);
        return Ground::Hero().GetWeapon(0)->ShootPoint()->GetPoint(mouse) - PositionOf(Ground::Hero());
    };
    const Vec2 right = muzzleWithTargetAt({2, 0});
    const Vec2 left = muzzleWithTargetAt({-2, 0});
    EXPECT_GT(right.x, 0.4f);
    EXPECT_NEAR(left.x, -right.x, 0.05f);
    EXPECT_GT(muzzleWithTargetAt({1, 2}).y, right.y + 0.2f);
    EXPECT_LT(muzzleWithTargetAt({-1, -2}).y, left.y - 0.2f);
}

TEST_F(Steering, ABesiegerWaitsWhileAllSlotsAreTaken) {
    Ground::MoveHero(kOutOfTheWay);
    TD::AttackPositionAllocator& slots = *TD::AttackPositionAllocator::Instance();
    while (slots.AllocatePosition() != slots.kNoPosition) continue;
    const Ref<TD::Unit> mouse = Ground::Raider("Mouse1", {4.5f, 5.1f}, {Vec3(4.5f, 0.9f, 0)});
    mouse->Stat().Speed = 90;
    game.Run(3);
    // The route leads down to y 0.9, but without a slot the mouse stops short of it.
    EXPECT_GT(PositionOf(*mouse).y, 2.1f);

    constexpr int kSlot = 11;
    slots.ReleasePosition(kSlot);
    game.Run(3);
    EXPECT_LT(glm::distance(PositionOf(*mouse), Vec2(slots.GetPosition(kSlot))), 0.5f);
    // The freed slot is taken again, now by the mouse. Destroying the mouse has to give back that
    // same slot.
    EXPECT_EQ(slots.AllocatePosition(), slots.kNoPosition);
    mouse->GetObject().DestroyNow();
    EXPECT_EQ(slots.AllocatePosition(), kSlot);
}

}  // namespace
