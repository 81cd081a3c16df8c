/*
 * Drives simulated fingers over the "touch" scene and checks two receivers: the raycaster, which
 * passes gestures to objects, and the camera's pan and zoom. Object events land in one list of
 * strings, while camera tests compare positions and sizes. Points over objects are given in world
 * units and turned into pixels through the current camera; the other strokes use pixels directly.
 */
#include "engine/render/camera.h"
#include "foundation/foundation_test.h"
#include "foundation/touch/bex_pan_zoom.h"
#include "foundation/touch/finger_event_raycaster_2d.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Touch : public FoundationTest {
protected:
    Touch() {
        game.LoadScene("touch");
        raycaster = game.Find<FingerEventRaycaster2D>("Camera");
        panZoom = game.Find<BexPanZoom>("Camera");
        raycaster->TapNullEvent.Add(&*raycaster, [this] { heard.push_back("nothing"); });
        for (const std::string name : {"Rock", "Mouse"}) {
            FingerEventObjectTrigger& object = *game.Find<FingerEventObjectTrigger>(name);
            // The name is captured by value because the loop variable is gone before the event
            // fires.
            object.onTap.Add(&object, [=, this] { heard.push_back(name + " tap"); });
            object.onDoubleTap.Add(&object, [=, this] { heard.push_back(name + " two"); });
            object.onLongPress.Add(&object, [=, this] { heard.push_back(name + " press"); });
            object.onPan.Add(&object, [=, this] { heard.push_back(name + " pan"); });
        }
    }

    // The result holds for the camera as it is now; once it moves, the same pixel shows another
    // world point.
    Vec2 At(float x, float y = 0) const { return panZoom->Cam()->WorldToScreenPoint({x, y, 0}); }
    Vec3 CameraPosition() const { return panZoom->GetTransform().Position(); }
    // Empties the list too, so the next check sees just the events after this one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Needs at least one point. The finger goes down on the first and is lifted where the last
    // move left it.
    void Stroke(std::vector<Vec2> way, int finger = 0) {
        game.FingerDown(way.front(), finger);
        for (size_t i = 1; i < way.size(); ++i) game.FingerMove(way[i], finger);
        game.FingerUp(finger);
    }

    Ref<FingerEventRaycaster2D> raycaster;
    Ref<BexPanZoom> panZoom;
    std::vector<std::string> heard;
};

TEST_F(Touch, TapsReachTheObjectUnderTheFinger) {
    game.Tap(At(0.3f));
    // The two objects overlap at 0.3. Reversing the layer comparison hands the same tap to Mouse
    // instead of Rock.
    raycaster->IsHigherLayerFunc = std::greater<int>();
    game.Tap(At(0.3f));
    game.Tap(At(2));
    game.Tap("Button");
    raycaster->IgnoreLayerMask = LayerMask::Of(2);
    game.Tap(At(0.9f));
    // A tap at 1 while another finger rests at -1 is heard as Rock's double tap; the middle
    // between them is 0.
    game.FingerDown(At(-1), 1);
    game.Tap(At(1));
    game.FingerUp(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("Rock tap", "Mouse tap", "nothing", "nothing", "Rock two"));

    raycaster->SetEnabled(false);
    game.Tap(At(0));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Touch, PansAndLongPressesStayWithTheObjectTheyBeganOn) {
    panZoom->IsLockedPan = true;
    // The last point lies over Mouse, yet Rock hears the whole pan. The stroke below starts on
    // nothing and stays silent even when it reaches Rock.
    Stroke({At(-0.4f), At(-0.2f), At(0.9f)});
    EXPECT_THAT(TakeHeard(), ElementsAre("Rock pan", "Rock pan", "Rock pan"));
    Stroke({At(-2), At(-1.5f), At(0)});
    EXPECT_THAT(TakeHeard(), IsEmpty());

    game.Hold(At(-0.2f), 0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("Rock press", "Rock press"));
    game.FingerDown(At(-0.2f));
    game.Run(0.5f);
    // Moving after the long press starts a pan at the new place, so Mouse hears it and Rock gets
    // no second press.
    game.FingerMove(At(0.9f));
    game.FingerUp();
    EXPECT_THAT(TakeHeard(), ElementsAre("Rock press", "Mouse pan", "Mouse pan"));
}

TEST_F(Touch, OneFingerPansInsideTheRoomButNotFromAButton) {
    Stroke({{100, 200}, {200, 200}, {900, 200}});
    EXPECT_EQ(CameraPosition(), Vec3(0, 0, -10));

    Stroke({{100, 1000}, {100, 1100}, {100, 1200}, {1000, 1200}});
    EXPECT_FLOAT_EQ(CameraPosition().y, -1.5f);
    // With the centre at -2.25 and half a view width of 2.25, the left edge of the view stops at
    // -4.5.
    EXPECT_FLOAT_EQ(CameraPosition().x, -4.5f + 2.25f);
    EXPECT_EQ(game.Find("Second").GetTransform().Position(), CameraPosition());
}

TEST_F(Touch, TwoFingersZoomBetweenTheLimitsAndThePanFollows) {
    panZoom->FlyTo({9, 0, -10}, false, 0, 0);
    game.FingerDown({100, 1000});
    // Finger 0 stays at 100 while this one closes from 800 pixels away to 30, which zooms out to
    // the limit of 8. The next stroke opens from 100 to 900 and ends at the other limit, 2.
    Stroke({{900, 1000}, {800, 1000}, {400, 1000}, {200, 1000}, {130, 1000}}, 1);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 8);
    EXPECT_EQ(game.Find("Second").GetTransform().Position(), Vec3(0, 0, -10));
    Stroke({{200, 1000}, {300, 1000}, {1000, 1000}}, 1);
    game.FingerUp();
    EXPECT_FLOAT_EQ(game.Find<Camera>("Second")->OrthographicSize(), 2);

    Stroke({{100, 1000}, {100, 1100}, {100, 1200}});
    // The same vertical stroke moved the camera by 1.5 in the test above. It moves 0.75 here, so
    // panning scales with the zoom.
    EXPECT_FLOAT_EQ(CameraPosition().y, -0.75f);
}

TEST_F(Touch, ScriptsFlyZoomAndFollow) {
    panZoom->FlyTo({0, 0.3f, -10}, false, 0, 0.5f);
    EXPECT_EQ(CameraPosition().y, 0);

    bool zoomed = false;
    panZoom->ZoomSmooth(4, 3, 0.5f, [&] { zoomed = true; });
    // The flight and the zoom run together and both end within the 1.1 below. The target height of
    // 50 is held back to 7.
    panZoom->FlyTo({1, 50, -10}, true, 1, 0);
    game.Run(1.1f);
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(CameraPosition(), Vec3(1, 7, -10));

    game.Find<TamselLockCameraFollowTransform>("Camera")->SetTarget(game.Find("Mouse").GetTransform());
    game.Step();
    EXPECT_EQ(CameraPosition(), Vec3(0.6f, 0, -10));
}

}  // namespace
