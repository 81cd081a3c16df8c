/*
 * Checks how rig files are read: what a rig takes over from its base, how errors name their place,
 * and whether the shipped rigs have the animations and skins they need. The first tests write
 * small rigs as assets and load them by name. The others go through the rigs that come with the
 * game.
 */
#include "engine/skeleton/rig.h"

#include "engine/skeleton/skeleton.h"
#include "support/game.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Rigs = GameTest;

TEST_F(Rigs, ARigAndAnAnimationKeepWhatTheyDoNotOverrideOfTheirBase) {
    game.WriteAsset("rigs/bases/thing.json", R"({
        "bones": {"a": {"position": [10, 0], "sprite": "head"}, "b": {}},
        "slots": ["a"],
        "animations": {
            "sway": {"duration": 1, "a b": {"x": {"wave": 4}, "y": 3}},
            "calm": {"base": "sway", "a b": {"y": null}}}})");
    game.WriteAsset("rigs/thing.json", R"({
        "base": "bases/thing", "spritePrefix": "world/king_",
        "animations": {"sway": {"duration": 2, "a b": {"x": {"around": 100}}}}})");

    Skeleton skeleton(Rig::Named("thing"));
    // The sprite is named in the base, but the prefix of the rig built on it applies:
    // "world/king_" and "head".
    EXPECT_EQ(skeleton.Skin().bones[0].sprite->name, "king_head");
    // Half a second is a quarter of the overridden duration of 2, where the wave peaks: 100 + 4 =
    // 104, and bone a adds its own 10. With the base's duration of 1 the wave would be at 0.
    // "calm" is defined in the base, yet it follows the overridden "sway"; its null takes away the
    // y of 3.
    for (const auto& [animation, y] : {std::pair("sway", 3), std::pair("calm", 0)}) {
        skeleton.SetAnimation(0, animation, true);
        skeleton.Advance(0.5f);
        EXPECT_NEAR(skeleton.BonePosition(0).x * kPixelsPerUnit, 114, 1e-3);
        EXPECT_NEAR(skeleton.BonePosition(1).x * kPixelsPerUnit, 104, 1e-3);
        EXPECT_NEAR(skeleton.BonePosition(1).y * kPixelsPerUnit, y, 1e-3);
    }
}

TEST_F(Rigs, BadDataNamesTheFileThatHoldsItAndThePlace) {
    // Each fault is paired with the start of the message that follows the file's name. A parent
    // must be listed before its child, and the keys of a channel must be in order of time.
    const std::pair<const char*, const char*> cases[] = {
        {R"("bones": {"a": {"parent": "late"}, "late": {}})", "bones.a.parent: no bone \"late\""},
        {R"("bones": {"a": {"postion": [1, 2]}})", "bones.a.postion: unknown key"},
        {R"("bones": {"a": {"sprite": "world/nothing"}})", "bones.a.sprite: there is no sprite"},
        {R"("slots": ["z"])", "slots[0]: no bone \"z\""},
        {R"("skins": {"red": {"z": {}}})", "skins.red.z: no bone \"z\""},
        {R"("perSkin": ["run"])", "perSkin[0]: there is no such animation"},
        {R"("animations": {"go": {"duration": 0}})", "animations.go.duration: expected a time above 0"},
        {R"("animations": {"go": {"base": "go"}})", "animations.go.base: the bases form a loop"},
        {R"("animations": {"go": {"a": {"z": 1}}})", "animations.go.a.z: unknown key"},
        {R"("animations": {"go": {"a": {"x": []}}})", "animations.go.a.x: expected at least one key"},
        {R"("animations": {"go": {"a": {"x": [[1, 0], [0, 0]]}}})", "animations.go.a.x[1]: keys must be"},
        {R"("animations": {"go": {"a": {"x": [[0, 0, "Wobbly"]]}}})", "animations.go.a.x[0][2]"},
    };
    // The rig under the faulty one has a bone, a slot and an animation of its own, so a case needs
    // to hold nothing but its fault.
    game.WriteAsset("rigs/sound.json",
                    R"({"bones": {"a": {}}, "slots": ["a"], "animations": {"go": {"duration": 1}}})");
    // Loading goes through one more rig, so the message must name the file with the fault and not
    // the one asked for.
    game.WriteAsset("rigs/heir.json", R"({"base": "faulty"})");
    for (const auto& [fault, message] : cases) {
        // The file is rewritten for each case, so a failed load must not be remembered.
        game.WriteAsset("rigs/faulty.json", fmt::format(R"({{"base": "sound", {}}})", fault));
        EXPECT_THAT([] { Rig::Named("heir"); },
                    ThrowsMessage<DataError>(HasSubstr(fmt::format("rigs/faulty.json: {}", message))));
    }
    // Now the two files name each other as base.
    game.WriteAsset("rigs/faulty.json", R"({"base": "heir"})");
    EXPECT_THAT([] { Rig::Named("heir"); }, ThrowsMessage<DataError>(HasSubstr("the bases form a loop")));
    EXPECT_THAT([] { Rig::Named("absent"); }, ThrowsMessage<DataError>(HasSubstr("rigs/absent.json")));
}

TEST_F(Rigs, EveryShippedRaiderAndTowerHasWhatItsViewPlays) {
    const std::vector<std::string> names = Rig::Names();
    // Stops the test here if the list is incomplete, as the loop below would pass over missing
    // rigs in silence.
    ASSERT_THAT(names, testing::IsSupersetOf({"hero", "mice/mouse", "towers/archer_weapon"}));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const RigPtr rig = Rig::Named(name);
        if (name.starts_with("mice/")) {
            for (const char* wanted : {"appear", "idle", "walk", "atk", "hit", "die"}) {
                EXPECT_TRUE(rig->FindAnimation(wanted)) << wanted;
            }
        }
        if (!name.starts_with("towers/")) continue;
        // A string and not a character pointer, so that star + wanted joins them: "lv1" and "idle"
        // give "lv1idle".
        for (const std::string star : {"lv1", "lv2", "lv3", "lv4"}) {
            for (const char* wanted : {"idle", "atk", "lvlup"}) {
                const RigAnimation* animation = rig->FindAnimation(star + wanted);
                // Ends the test on a missing animation, because the next line reads through the
                // pointer.
                ASSERT_TRUE(animation) << star << wanted;
                EXPECT_EQ(animation->skin, rig->FindSkin(star));
            }
            EXPECT_FLOAT_EQ(rig->FindAnimation(star + "lvlup")->duration, 1.333f);
        }
    }
}

TEST_F(Rigs, TheHerosMuzzleFollowsHisAimWithEveryGunWhileHeRuns) {
    Skeleton hero(Rig::Named("hero"));
    hero.SetAnimation(0, "leg_run", true);
    for (const RigSkin& gun : hero.GetRig().skins) {
        hero.SetSkin(gun.name);
        for (const Vec2 aim : {Vec2(-10, 0), Vec2(0, 10), Vec2(-6, -8)}) {
            // The time adds up over guns and aims, so each check meets the run at another moment.
            hero.Advance(0.07f);
            // The aim is set as the bone's local position but compared below as a point in the
            // skeleton's space, so the two must agree for Aim_bone.
            hero.SetBoneLocalPosition(*hero.FindBone("Aim_bone"), aim);
            const Vec2 arm = hero.BonePosition(*hero.FindBone("arm"));
            const Vec2 barrel = hero.BonePosition(*hero.FindBone("Bullet_bone")) - arm;
            // A dot product of 0.99 allows about 8 degrees between the barrel and the line from
            // the arm to the aim.
            EXPECT_GT(glm::dot(Normalized(barrel), Normalized(aim - arm)), 0.99f) << gun.name;
        }
    }
}

}  // namespace
