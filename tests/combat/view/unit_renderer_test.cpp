/*
 * Checks how the skeleton and sprite views turn state requests into animations, pictures and
 * facing. The fixture spawns a skeleton view; the sprite test puts its own into the same variable.
 * Time advances through the game, and results are read from the components that do the drawing.
 */
#include "combat/view/unit_renderer.h"

#include "combat/combat_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using namespace TD;

class UnitRendererTest : public CombatTest {
protected:
    std::string Animation() const { return skeleton->CurrentAnimation(0)->name; }

    /// Whether the current animation ends within `seconds` though `ask` is called in every frame.
    bool RunsThrough(float seconds, const std::function<void()>& ask) {
        // Makes the wanted animation current before the listener is attached to its track.
        ask();
        bool ended = false;
        skeleton->WhenComplete(0, view, [&] { ended = true; });
        for (float time = 0; time < seconds; time += Game::kFrame, game.Step()) ask();
        // Replaces the listener, which refers to the local `ended` and must not be called after
        // the return.
        skeleton->WhenComplete(0, view, [] {});
        return ended;
    }

    // The rig's attack lasts 0.5 s.
    Ref<UnitRenderer> view = game.SpawnJson(R"({"components": {
        "SkeletonAnimation": {"Rig": "mice/mouse"},
        "UnitSkeletonRenderer": {"_skeAnim": ".", "_appearName": "missing"}}})")
                                 ->GetComponent<UnitRenderer>();
    // Declared after `view`, from which it is initialised.
    Ref<SkeletonAnimation> skeleton = view->GetComponent<SkeletonAnimation>();
};

TEST_F(UnitRendererTest, AskingForTheCurrentAnimationRestartsNothingAndAMissingOneIsIgnored) {
    EXPECT_TRUE(RunsThrough(2, [&] { view->PlayAnim("hit"); }));
    EXPECT_EQ(Animation(), "hit");
    // The appear animation is missing from the rig, so asking for it must leave the walk running.
    EXPECT_TRUE(RunsThrough(2, [&] { view->Walk(), view->Appear(); }));
    EXPECT_EQ(Animation(), "walk");
    view->Die();
    game.Run(2);
    EXPECT_EQ(Animation(), "die");
}

TEST_F(UnitRendererTest, EachAttackStartsAfreshAndEndsInIdleUnlessSomethingInterruptsIt) {
    view->Attack("ignored");
    game.Run(0.4f);
    view->Attack("ignored");
    game.Run(0.4f);
    // Without a fresh start at 0.4 s the attack would have ended at 0.5 s. Restarted, it lasts
    // until 0.9 s.
    EXPECT_EQ(Animation(), "atk");
    game.Run(0.2f);
    EXPECT_EQ(Animation(), "idle");

    view->Attack("");
    view->Die();
    game.Run(1);
    // The return to idle that follows an attack must not replace the death.
    EXPECT_EQ(Animation(), "die");
}

TEST_F(UnitRendererTest, FacesTheSideItIsTurnedToAndKeepsThatStraightUp) {
    view->Rotate(Vec2(-0.2f, 1));
    view->Rotate(Vec2(0, 1));
    EXPECT_EQ(view->GetTransform().LocalScale(), Vec3(-1, 1, 1));
    view->Rotate(Direction::Right);
    EXPECT_EQ(view->GetTransform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(UnitRendererTest, ASpriteViewStartsAsAppearingAndSkipsStatesWithoutAPicture) {
    view = game.SpawnJson(R"({"components": {
        "SpriteRenderer": {"Sprite": "world/coin"},
        "UnitSpriteRenderer": {"_spriteRenderer": ".", "_sprAppear": "world/wall_1", "_sprIdle": "world/wall_2"}
    }})")
               ->GetComponent<UnitRenderer>();
    const auto shown = [&] { return view->GetComponent<SpriteRenderer>()->GetSprite()->name; };

    view->Walk();
    view->Appear();
    // Walking has no picture and leaves the state at appearing, so the request to appear changes
    // nothing either.
    EXPECT_EQ(shown(), "coin");
    view->Idle();
    view->Die();
    EXPECT_EQ(shown(), "wall_2");
    view->Appear();
    EXPECT_EQ(shown(), "wall_1");
}

}  // namespace
