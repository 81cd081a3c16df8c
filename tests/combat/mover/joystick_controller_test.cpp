/*
 * Checks a hero steered by an on-screen joystick: pace, facing, animation, sounds and bounds. A
 * finger is put down once and then moved, and the stick's deflection is the distance moved over
 * the radius of 100. The controller is updated directly with a chosen time, so a single call can
 * cover many seconds.
 */
#include "combat/mover/joystick_controller.h"

#include "combat/duel_test.h"
#include "combat/view/unit_renderer.h"
#include "engine/input/joystick.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/sound_log.h"

namespace {

using namespace TD;

class JoystickControllerTest : public DuelTest {
protected:
    JoystickControllerTest() {
        game.SpawnJson(R"({"components": {"AudioManager": {}}})");
        // The stick's area fills the whole canvas, so the touch point lies within it.
        game.SpawnJson(
            R"({"size": [1080, 1920], "components": {"Canvas": {}, "CanvasRaycaster": {}}, "children": [
            {"name": "Stick", "inset": [0, 0, 0, 0],
             "components": {"Joystick": {"Base": "Base", "Knob": "Base/Knob", "Radius": 100}},
             "children": [{"name": "Base", "children": [{"name": "Knob"}]}]}]})");
        hero = game.SpawnJson(R"({
            "base": "arena/mouse", "position": [0, 0, 2],
            "components": {
                "Unit": {"_stat": {"Speed": 10}, "_controller": ".", "_renderer": "View", "_sound": "."},
                "UnitSound": {"_walkSound": {"_lstWalks": ["sfx_pop"]},
                              "_idleSound": {"Enable": true, "Sound": "sfx_refuse", "LoopTime": 9}},
                "JoystickController": {"_unit": ".", "_hasBound": true, "_minBound": [-5, -3], "_maxBound": [5, 3],
                                       "_boundAnchor": 0.5}
            },
            "children": [{"name": "View", "components": {
                "SkeletonAnimation": {"Rig": "mice/mouse"}, "UnitSkeletonRenderer": {"_skeAnim": "."}}}]
        })")
                   ->GetComponent<Unit>();
        mover = hero->Controller().As<JoystickController>();
        mover->SetJoystick(game.Find<Joystick>("Stick"));
        skeleton = hero->Renderer()->GetComponent<SkeletonAnimation>();
        // A step comes before the touch, so that the new canvas and stick have been through a
        // frame.
        game.Step();
        game.FingerDown(kThumb);
    }

    void Hold(Vec2 stick, float seconds) {
        // Measured from where the thumb went down: a stick of -0.5 is 50 to the left, half the
        // radius.
        game.FingerMove(kThumb + stick * 100.f);
        mover->UpdateDT(seconds);
    }

    static constexpr Vec2 kThumb{500, 500};
    Ref<Unit> hero;
    Ref<JoystickController> mover;
    Ref<SkeletonAnimation> skeleton;
    SoundLog sounds;
};

TEST_F(JoystickControllerTest, PaceFacingAndSoundFollowTheStickOutsideItsDeadZone) {
    Hold({-0.5f, 0}, 1);
    // At full deflection this hero covers 0.5 a second, so half a stick gives 0.25. The depth of 2
    // is kept.
    EXPECT_EQ(hero->GetTransform().Position(), Vec3(-0.25f, 0, 2));
    EXPECT_EQ(hero->Renderer()->GetTransform().LocalScale().x, -1);
    EXPECT_EQ(skeleton->CurrentAnimation(0)->name, "walk");
    // The walk animation slows with the stick, to half speed here.
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 0.5f);

    // 0.1 lies in the dead zone, so the hero stops and turns idle.
    Hold({0.1f, 0}, 1);
    // Without a joystick an update must do no harm and leave the hero where it is.
    mover->SetJoystick(nullptr);
    mover->UpdateDT(1);
    EXPECT_THAT(PositionOf(hero), IsAt(-0.25f, 0));
    EXPECT_EQ(skeleton->CurrentAnimation(0)->name, "idle");
    // Two idle updates make one idle sound, as its loop time of 9 has not passed.
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("pop", "refuse"));
}

TEST_F(JoystickControllerTest, StaysInsideItsBoundsAndDoesNothingWhileHeld) {
    Hold({1, 1}, 100);
    // The anchor of 0.5 is taken off each side: 5 becomes 4.5 and 3 becomes 2.5.
    EXPECT_THAT(PositionOf(hero), IsAt(4.5f, 2.5f));
    Hold({-1, -1}, 100);
    EXPECT_THAT(PositionOf(hero), IsAt(-4.5f, -2.5f));

    mover->ApplyControlled(true);
    Hold({1, 0}, 1);
    // Even a resting stick does not switch to idle while the unit is controlled, so "walk"
    // remains.
    Hold({0, 0}, 1);
    EXPECT_THAT(PositionOf(hero), IsAt(-4.5f, -2.5f));
    EXPECT_EQ(skeleton->CurrentAnimation(0)->name, "walk");
}

}  // namespace
