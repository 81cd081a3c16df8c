/*
 * Checks where a camera comes to rest, how quickly it gets there and how it zooms, with a plain
 * transform as its target. Corner points bound the background, and the tests expect no following
 * until these are set. Fitting the view to the background starts switched off, so that most
 * positions can be worked out from a fixed view size. The last test replaces following with
 * scrolling by a finger at the screen's edge.
 */
#include "combat/camera/camera_follow.h"

#include "combat/combat_test.h"
#include "engine/render/camera.h"

namespace {

using TD::CameraFollow;

/// The screen is half as wide as high, and the view starts 5 wide and 10 high on a background of 20 by 60.
class CameraFollowTest : public CombatTest {
protected:
    // Camera and target are members, so they exist before this body sets the window and joins
    // them.
    CameraFollowTest() {
        game.SetWindowSize(540, 1080);
        follow->SetAutoAdjustOrthographicSize(false);
        follow->SetTarget(hero);
    }

    Ref<Transform> Point(Vec2 at) {
        Transform& transform = SceneObject::Create("Point")->GetTransform();
        transform.SetPosition({at, 0});
        return transform;
    }

    void GiveCorners() { follow->SetMinmax(Point({-10, -30}), Point({10, 30})); }
    Vec3 Position() const { return follow->GetTransform().Position(); }
    float Size() const { return follow->GetCamera()->OrthographicSize(); }

    // Ten seconds are enough for the easing to end, so that positions can be compared exactly.
    Vec3 SettledFor(Vec2 heroAt) {
        hero->SetPosition({heroAt, 0});
        game.Run(10);
        return Position();
    }

    Ref<CameraFollow> follow = game.SpawnJson(R"({"position": [0, 0, -10], "components":
        {"Camera": {"OrthographicSize": 5}, "CameraFollow": {}}})")
                                   ->GetComponent<CameraFollow>();
    Ref<Transform> hero = Point({0, 0});
};

TEST_F(CameraFollowTest, ComesToRestExactlyOverItsTargetWithinTheBackground) {
    EXPECT_EQ(SettledFor({3, 4}), Vec3(0, 0, -10));  // it has no corners yet
    GiveCorners();
    EXPECT_EQ(SettledFor({3, 4}), Vec3(3, 4, -10));
    // Half the view is 2.5 by 5, so the centre can go no further than 7.5 sideways and 25 up or
    // down.
    EXPECT_EQ(SettledFor({-50, 50}), Vec3(-7.5f, 25, -10));

    follow->SetLockHorizontalMovement(true);
    // The target is at x 0, but the locked axis keeps its old -7.5 while y still follows.
    EXPECT_EQ(SettledFor({0, -50}), Vec3(-7.5f, -25, -10));
    follow->SetTarget(nullptr);
    EXPECT_EQ(SettledFor({0, 0}), Vec3(-7.5f, -25, -10));
}

TEST_F(CameraFollowTest, SteersHarderAfterATargetThatHasMoved) {
    constexpr float kDt = Game::kFrame;
    GiveCorners();
    hero->SetPosition({0, 20, 0});
    game.Step();
    const float first = Position().y;
    EXPECT_FLOAT_EQ(first, 15 * (12 * kDt) * kDt);

    // Brings the camera back to rest so that the second step can be compared with the first. The
    // target has not moved since, and the rate drops from 12 to 8.
    follow->ResetVelocity();
    game.Step();
    EXPECT_FLOAT_EQ(Position().y - first, 15 * (8 * kDt) * kDt);
}

TEST_F(CameraFollowTest, FitsTheBackgroundAgainWhenTheWindowChangesShape) {
    follow->SetAutoAdjustOrthographicSize(true);
    GiveCorners();
    game.SetWindowSize(540, 1215);
    game.Run(10);
    // The new window is 2.25 times as high as wide: half the background's width, 10, times 2.25,
    // plus a padding of 1, gives 23.5.
    EXPECT_NEAR(Size(), 10 * 2.25f + 1, 1e-2f);
}

TEST_F(CameraFollowTest, EasesToTheBackgroundsWidthOnlyIfFittingWasOnWhenItGotTheCorners) {
    GiveCorners();
    follow->SetAutoAdjustOrthographicSize(true);
    game.Run(1);
    // Switching fitting on after the corners were given changes nothing; they have to be given
    // again.
    EXPECT_EQ(Size(), 5);

    GiveCorners();
    game.Step();
    // The goal is 10 * 2 + 1 = 21, and the first frame covers a share of 2 * kFrame of the way
    // from 5.
    EXPECT_FLOAT_EQ(Size(), 5 + (21 - 5) * 2 * Game::kFrame);
    // The padding makes the view wider than the background, so the camera leans the other way.
    EXPECT_NEAR(SettledFor({0.4f, 0}).x, 0.5f, 1e-3f);
    // Half the view is now 10.5 wide against 10 of background, so the lower limit is 0.5 and the
    // upper -0.5. A target at 0.4 is below the lower limit and gives 0.5, while 0.6 passes that
    // test and is cut to the upper limit.
    EXPECT_NEAR(SettledFor({0.6f, 0}).x, -0.5f, 1e-3f);
    EXPECT_NEAR(Size(), 21, 1e-3f);
}

TEST_F(CameraFollowTest, AFingerAtTheTopEdgeScrollsUpInPlaceOfFollowing) {
    // Measures the climb over 60 frames with the finger the given number of pixels below the top;
    // a negative number puts it above the screen.
    const auto climbWithFingerAt = [&](float belowTop) {
        game.FingerMove({500, Screen::Size().y - belowTop});
        const float before = Position().y;
        game.Step(60);
        return Position().y - before;
    };
    GiveCorners();
    hero->SetPosition({0, -20, 0});
    follow->TriggerEdgeMove(true);
    game.FingerDown({500, 0});
    // Just outside the edge zone nothing moves, not even towards the target at y -20, as following
    // is suspended.
    EXPECT_EQ(climbWithFingerAt(51), 0);
    // Halfway into a zone of 50 pixels gives half the full climb of 5. Beyond the edge the climb
    // stays at 5.
    EXPECT_NEAR(climbWithFingerAt(25), 2.5f, 1e-3f);
    EXPECT_NEAR(climbWithFingerAt(-100), 5, 1e-3f);

    follow->SetEnableEdgeMovement(false);
    EXPECT_EQ(climbWithFingerAt(0), 0);
    follow->SetEnableEdgeMovement(true);
    // The finger is still at the top edge, so the camera climbs to its limit of 25 and ignores the
    // target.
    EXPECT_EQ(SettledFor({0, -20}), Vec3(0, 25, -10));

    follow->TriggerEdgeMove(false);
    EXPECT_FALSE(follow->EnableEdgeMovement());
    EXPECT_EQ(SettledFor({0, -20}), Vec3(0, -20, -10));
}

}  // namespace
