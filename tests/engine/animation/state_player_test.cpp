/*
 * Plays keyframed states on a scene object and checks looping, holding and disabling.
 */
#include "engine/animation/state_player.h"

#include "engine/render/sprite_renderer.h"
#include "support/game.h"

namespace {

using StatePlayers = GameTest;

TEST_F(StatePlayers, LoopOrHoldTheirStateAndStandStillWhileDisabled) {
    const Ref<SceneObject> object = game.SpawnJson(R"({"components": {"SpriteRenderer": {}, "StatePlayer": {
        "Start": "walk", "States": {
            "walk": {"Loop": true, "Ease": "Linear", "Position": [[0, 0], [10, 0], [10, 20]]},
            "grow": {"Duration": 0.5, "Scale": [[1, 1], [2, 3]], "Sprite": ["common/Mouse1", "common/Boss1"]}}}}})");
    const Ref<StatePlayer> player = object->GetComponent<StatePlayer>();
    // The loop lasts 1 s, so 1.75 s is 0.75 of a pass. Over two segments that is halfway along the
    // second, at (10, 10).
    game.Run(1.75f);
    EXPECT_NEAR(object->GetTransform().Position().y, 10, 0.01);

    player->SetEnabled(false);
    player->Play("grow");
    // The unknown name is ignored and "grow" stays chosen, as the end values after enabling show.
    player->Play("unknown");
    game.Run(1);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1));

    player->SetEnabled(true);
    game.Run(2);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->GetSprite()->name, "Boss1");
}

}  // namespace
