/*
 * Plays a small two-bone rig through the skeleton components and checks the pose, the completion
 * calls and what is drawn. The fixture writes the rig, spawns one skeleton and advances it in
 * frames of 0.05 s, so that the expected positions can be worked out from the rig's keys. Many
 * checks come straight after a change with no frame between, because the pose must show it at
 * once.
 */
#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/game.h"

namespace {

// 112.5 pixels are one unit.
constexpr const char* kRig = R"({
    "spritePrefix": "world/mouse_",
    "bones": {"hip": {"sprite": "body"}, "hand": {"parent": "hip", "position": [112.5, 0], "sprite": "head"}},
    "slots": ["hip", "hand"],
    "skins": {"short": {}, "long": {"hand": {"position": [225, 0]}}},
    "perSkin": ["rest"],
    "animations": {
        "rest": {"duration": 1, "blend": 0.2},
        "slide": {"duration": 1, "hip": {"x": [[0, 0], [1, 112.5, "Linear"]], "y": 112.5}},
        "drop": {"duration": 1, "hip": {"y": [[0, 0], [1, -112.5, "InQuad"]]}},
        "fade": {"duration": 1, "hip": {"alpha": 0.5}, "hand": {"sprite": [[0.5, "ouch"]]}}}})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    // The value is cut to two dimensions, so a world position's z is ignored.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

class Skeletons : public GameTest {
protected:
    Skeletons() {
        // The rig must exist before the first skeleton that names it is spawned. Its perSkin list
        // gives "shortrest" and "longrest", each of which also sets its skin.
        game.WriteAsset("rigs/test.json", kRig);
        skeleton = Spawn();
    }

    // The fields follow "test" directly, so they must bring their own leading comma.
    Ref<SkeletonAnimation> Spawn(std::string_view fields = "") {
        const auto json =
            fmt::format(R"({{"components": {{"SkeletonAnimation": {{"Rig": "test" {}}}}}}})", fields);
        return game.SpawnJson(json)->GetComponent<SkeletonAnimation>();
    }

    // Rounds to whole frames, since a division that falls just short, such as 11.999, would
    // otherwise lose one.
    void Pass(float seconds) { game.Step(static_cast<int>(std::lround(seconds / 0.05f)), 0.05f); }
    Vec2 Hip() const { return skeleton->BonePosition(0); }

    Ref<SkeletonAnimation> skeleton;
};

TEST_F(Skeletons, LoopsWrapAndSinglePlaysHoldTheirLastFrame) {
    skeleton->SetAnimation(0, "slide", true);
    Pass(1.25f);
    // 1.25 s into a loop of 1 s is a quarter of the way along x; y is held at 1.
    EXPECT_THAT(Hip(), IsAt(0.25f, 1));

    // An unknown name is refused and leaves the running animation alone.
    EXPECT_FALSE(skeleton->SetAnimation(0, "unknown", false));
    EXPECT_THAT(Hip(), IsAt(0.25f, 1));

    skeleton->SetAnimation(0, "slide", false);
    Pass(1.25f);
    EXPECT_THAT(Hip(), IsAt(1, 1));
}

TEST_F(Skeletons, AHigherTrackWinsOnlyTheChannelsItMoves) {
    // The higher track is set first, so it is the track's number that decides and not the order of
    // the calls.
    skeleton->SetAnimation(2, "drop", true);
    skeleton->SetAnimation(0, "slide", true);
    Pass(0.5f);
    // "drop" moves only y, where InQuad at half time gives 0.5 * 0.5 = 0.25 of the way down; x
    // still comes from "slide".
    EXPECT_THAT(Hip(), IsAt(0.5f, -0.25f));

    skeleton->ClearTrack(2);
    EXPECT_THAT(Hip(), IsAt(0.5f, 1));
    skeleton->ClearTracks();
    EXPECT_THAT(Hip(), IsAt(0, 0));
}

TEST_F(Skeletons, TimeFollowsTheScaleAndStandsStillWhileSwitchedOff) {
    skeleton->SetAnimation(0, "slide", true);
    skeleton->SetTimeScale(2);
    // Switching off and on must lose neither the animation nor the time scale.
    skeleton->GetObject().SetActive(false);
    skeleton->GetObject().SetActive(true);
    Pass(0.1f);
    EXPECT_THAT(Hip(), IsAt(0.2f, 1));

    skeleton->GetObject().SetActive(false);
    Pass(0.1f);
    skeleton->GetObject().SetActive(true);
    Pass(0.1f);
    // Two active stretches of 0.1 s at double speed make 0.4; the stretch between them adds
    // nothing.
    EXPECT_THAT(Hip(), IsAt(0.4f, 1));
}

TEST_F(Skeletons, BlendsOutOfAnInterruptedAnimationUnlessFrozen) {
    skeleton->SetAnimation(0, "slide", true);
    skeleton->SetAnimation(0, "shortrest", true);
    Pass(0.05f);
    // The blend takes 0.2 s, so after 0.05 s a quarter of the way from y = 1 to 0 is done.
    EXPECT_THAT(Hip(), IsAt(0, 0.75f));
    // A time scale of 0 would hold a blend half done for good, so it is dropped at once.
    skeleton->SetTimeScale(0);
    EXPECT_THAT(Hip(), IsAt(0, 0));

    // A pooled unit must not rise out of the end of its last death.
    skeleton->SetTimeScale(1);
    // "drop" has played to its end before the switch, so there is nothing to blend out of and the
    // rest pose shows at once.
    skeleton->SetAnimation(0, "drop", false);
    Pass(1.1f);
    skeleton->SetAnimation(0, "shortrest", true);
    EXPECT_THAT(Hip(), IsAt(0, 0));
}

TEST_F(Skeletons, ACompletionIsCalledOnceAndNotForAReplacedAnimationOrADeadOwner) {
    const Ref<SceneObject> gone = game.SpawnJson("{}");
    std::vector<int> called;
    // Track 0 runs to its end, 1 is replaced, 2 is cleared, and 3 has an owner that is destroyed.
    for (int track = 0; track < 4; ++track) {
        skeleton->SetAnimation(track, "slide", false);
        skeleton->WhenComplete(track, track == 3 ? Ref<Object>(gone) : skeleton,
                               [&called, track] { called.push_back(track); });
    }
    skeleton->SetAnimation(1, "slide", false);
    skeleton->ClearTrack(2);
    gone->Destroy();
    Pass(0.9f);
    EXPECT_THAT(called, testing::IsEmpty());
    // Track 0 goes on holding its last frame long after its end, and still calls just once.
    Pass(2);
    EXPECT_THAT(called, testing::ElementsAre(0));
}

TEST_F(Skeletons, ACompletionMayRestartSpawnThrowOrDestroy) {
    const Ref<SkeletonAnimation> doomed = Spawn(R"(, "Animation": "slide")");
    const Ref<SkeletonAnimation> faulty = Spawn(R"(, "Animation": "slide")");
    doomed->WhenComplete(0, doomed, [doomed] { doomed->GetObject().DestroyNow(); });
    faulty->WhenComplete(0, faulty, [] { throw std::runtime_error("broken callback"); });

    int rounds = 0;
    // Captured by reference so that it can register itself again; it has to outlive the frames
    // that call it.
    std::function<void()> again = [&] {
        ++rounds;
        // Adds new skeletons while the callback is still running within the frame's update.
        for (int i = 0; i < 20; ++i) Spawn();
        skeleton->ClearTracks();
        skeleton->SetAnimation(rounds, "slide", false);
        skeleton->WhenComplete(rounds, skeleton, again);
    };
    again();
    Pass(2.5f);

    // One direct call, then the completions at about 1 s and 2 s; the next would come after the
    // 2.5 s.
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(doomed);
    game.ExpectError("broken callback");
}

TEST_F(Skeletons, SkinsAndMovedBonesShowAtOnceInTheWorld) {
    const BoneIndex hand = *skeleton->FindBone("hand");
    skeleton->GetTransform().SetPosition({5, 5, 0});
    skeleton->GetTransform().SetLocalScale({-1, 1, 1});
    // Sets the skin "long", which stays when "slide" takes the track.
    skeleton->SetAnimation(0, "longrest", true);
    skeleton->SetAnimation(0, "slide", true);
    // The hand is at (2, 1) in the skeleton, and the mirrored x scale makes that 5 - 2 = 3 and 5 +
    // 1 = 6.
    EXPECT_THAT(skeleton->BoneWorldPosition(hand), IsAt(3, 6));
    EXPECT_EQ(Instantiate(skeleton)->Skin().name, "long");

    // A position set by hand outlasts the change of skin and the frames after it, until
    // ResetBones.
    skeleton->SetBoneLocalPosition(hand, {0, 3});
    skeleton->SetSkin("short");
    Pass(0.5f);
    // The hip is at (0.5, 1) and the hand 3 above it, so the world has 5 - 0.5 and 5 + 4.
    EXPECT_THAT(skeleton->BoneWorldPosition(hand), IsAt(4.5f, 9));
    skeleton->ResetBones();
    // The hand is back at the short skin's 1 unit from the hip: 5 - 1.5 = 3.5.
    EXPECT_THAT(skeleton->BoneWorldPosition(hand), IsAt(3.5f, 6));
}

TEST_F(Skeletons, DrawsSlotsInOrderWithTintInheritedAlphaAndSwappedSprites) {
    game.SpawnJson(R"({"components": {"Camera": {}}})");
    skeleton->SetTint({1, 0, 0, 1});
    skeleton->SetAnimation(0, "fade", false);
    const auto drawn = [this](const char* sprite) { return game.Draw().Find(*RequireSprite(sprite)); };
    ASSERT_EQ(drawn("world/mouse_head").size(), 1u);
    EXPECT_GT(drawn("world/mouse_head")[0].order, drawn("world/mouse_body").at(0).order);
    // "fade" gives the alpha of 0.5 to the hip alone, and the hand inherits it from its parent.
    EXPECT_EQ(drawn("world/mouse_head")[0].tint, (Rgba{128, 0, 0, 128}));

    // Past the key at 0.5 s, which swaps the hand's sprite.
    Pass(0.6f);
    EXPECT_EQ(drawn("world/mouse_head").size(), 0u);
    EXPECT_EQ(drawn("world/mouse_ouch").size(), 1u);
}

TEST_F(Skeletons, InACanvasItMovesInPixelsAndFadesWithItsGroup) {
    game.SpawnJson(
        R"({"inset": [0, 0, 0, 0], "components": {"Canvas": {}, "CanvasGroup": {"Alpha": 0.5}}, "children": [
        {"name": "Figure", "components": {"SkeletonGraphic": {"Rig": "test", "Animation": "slide"}}}]})");
    const auto body = [this] { return game.Draw().Find(*RequireSprite("world/mouse_body")).at(0); };
    Pass(0.1f);
    const Vec2 start = body().bounds.Min();
    Pass(0.4f);
    // From 0.1 to 0.5 s "slide" covers 0.4 of 112.5 pixels, which is 45.
    EXPECT_THAT(body().bounds.Min() - start, IsAt(45, 0));
    EXPECT_EQ(body().tint.a, 128);
}

TEST_F(Skeletons, AMisspeltSkinOrAnimationInATemplateNamesTheRig) {
    // The misspelt name is logged as an error while spawning goes on, so there is no exception to
    // catch.
    Spawn(R"(, "Skin": "tall")");
    game.ExpectError("rigs/test.json has no skin \"tall\"");
    Spawn(R"(, "Animation": "jump")");
    game.ExpectError("rigs/test.json has no animation \"jump\"");
}

}  // namespace
