/*
 * Drives a scene change through its whole course: input is blocked, a curtain closes, the scenes
 * swap behind it and the curtain opens again. The fixture writes three small scenes and starts in
 * "old"; RunToEnd waits for the end and checks that input and screen are free again.
 */
#include "engine/transition/scene_transition.h"

#include "engine/components.h"
#include "engine/core/scenes.h"
#include "engine/input/pointer_queue.h"
#include "support/game.h"

namespace {

class SceneTransitionTest : public GameTest {
protected:
    SceneTransitionTest() {
        RegisterEngineComponents();
        // The transition must outlive the scene it replaces, or it would vanish at the swap with
        // the curtain still closed.
        game.Spawn("services/scene_transition")->KeepAcrossScenes();
        for (const char* name : {"old", "new", "other"}) {
            game.WriteAsset(
                fmt::format("scenes/{}.json", name),
                R"({"inset": [0, 0, 0, 0], "components": {"Canvas": {}, "Image": {"Color": "#93d85c"}}})");
        }
        game.LoadScene("old");
    }

    static const std::string& Current() { return Scenes::Get().CurrentName(); }

    void RunToEnd() {
        game.RunUntil([] { return !SceneTransition::IsRunning(); });
        EXPECT_FALSE(PointerQueue::Get().IsBlocked());
        EXPECT_FALSE(game.IsShown("Curtain"));
    }
};

TEST_F(SceneTransitionTest, BlocksInputAtOnceSwapsWhenCoveredAndIgnoresASecondRequest) {
    SceneTransition::Load("new", 0.2f);
    EXPECT_TRUE(PointerQueue::Get().IsBlocked());
    game.Run(0.5f);
    game.Screenshot("scene_transition");
    SceneTransition::Load("other");
    game.Run(0.28f);
    EXPECT_EQ(Current(), "old");
    // After 0.78 s the old scene still stands, and the swap must come within the next 0.1 s.
    game.RunUntil([] { return Current() == "new"; }, 0.1f);
    EXPECT_EQ(game.Find("Curtain/Hole").GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(PointerQueue::Get().IsBlocked());
    RunToEnd();
    EXPECT_EQ(Current(), "new");
}

TEST_F(SceneTransitionTest, TheNewSceneMayLeaveAtOnce) {
    const Object script;
    Scenes::Get().OnLoaded.Add(&script, [](const std::string& name) {
        // A request from the load event is accepted, unlike one made before the swap.
        if (name == "new") SceneTransition::Load("other");
    });
    SceneTransition::Load("new");
    RunToEnd();
    EXPECT_EQ(Current(), "other");
}

TEST_F(SceneTransitionTest, AMissingSceneGivesTheOldOneBack) {
    SceneTransition::Load("missing");
    // The failed load must still open the curtain and unblock input, which RunToEnd checks.
    RunToEnd();
    game.ExpectError("missing.json");
    EXPECT_EQ(Current(), "old");
}

}  // namespace
