/*
 * Drives the sound components by hand with fixed time steps and checks which clips reach the sound
 * log. Listen turns a run of ticks into a string, so timing reads as a pattern, while the last
 * test compares the logged names directly. Taking from the log empties it, so every check sees
 * what came since the previous one.
 */
#include "combat/sound/battle_sounds.h"

#include "combat/combat_test.h"
#include "support/sound_log.h"

namespace {

using namespace TD;

class BattleSoundsTest : public CombatTest {
protected:
    BattleSoundsTest() { game.SpawnJson(R"({"components": {"AudioManager": {}}})"); }

    template <class T>
    Ref<T> Make(std::string_view component) {
        return game.SpawnJson(fmt::format(R"({{"components": {{{}}}}})", component))->GetComponent<T>();
    }

    /// A character for each call of `tick`: the first letter of the clip that it started, or a dot.
    std::string Listen(int ticks, const std::function<void()>& tick) {
        std::string heard;
        for (int i = 0; i < ticks; ++i) {
            tick();
            const std::vector<std::string> clips = sounds.Take();
            // Clips are logged without their "sfx_" prefix, so "sfx_pop" shows as p.
            heard += clips.empty() ? '.' : clips.front().front();
        }
        return heard;
    }

    SoundLog sounds;
};

TEST_F(BattleSoundsTest, AFlightLoopWaitsRepeatsAndStartsAfreshWhenItsShotIsReused) {
    const auto shot = Make<ProjectileSound>(
        R"("ProjectileSound": {"_soundLoop": {"Enable": true, "Sound": "sfx_pop", "Delay": 0.5, "LoopTime": 0.6}})");
    const auto tick = [&] { shot->UpdateDt(0.25f); };
    // The delay of 0.5 has passed after two ticks and the third one sounds. A loop of 0.6 then
    // takes three ticks of 0.25, and the excess of 0.15 is not carried over.
    EXPECT_EQ(Listen(10, tick), "..p..p..p.");

    shot->GetObject().SetActive(false);
    shot->GetObject().SetActive(true);
    // A loop that merely carried on would sound on the second tick here.
    EXPECT_EQ(Listen(3, tick), "..p");
}

TEST_F(BattleSoundsTest, FootstepsComeInTurnAndStandingDoesNotCount) {
    const auto unit = Make<UnitSound>(R"("UnitSound": {
        "_walkSound": {"_lstWalks": ["sfx_pop", "sfx_refuse", "sfx_enhance"], "_walkTick": 0.5},
        "_idleSound": {"Sound": "sfx_pop"}})");
    const auto walk = [&] { unit->PlayWalk(0.25f); };
    EXPECT_EQ(Listen(4, walk), "..p.");
    EXPECT_EQ(Listen(3, [&] { unit->PlayIdle(1); }), "...");
    // The step time left from the first walk counts on, so the second call sounds.
    EXPECT_EQ(Listen(8, walk), ".r..e..p");
}

TEST_F(BattleSoundsTest, EachMomentPlaysItsOwnNameAndAnEmptyOneIsSilent) {
    const auto unit =
        Make<UnitSound>(R"("UnitSound": {"_appear": "sfx_pop", "_die": "sfx_refuse", "_walkSound": {}})");
    const auto shot =
        Make<ProjectileSound>(R"("ProjectileSound": {"_hit": "sfx_enhance", "_end": "sfx_reward"})");
    unit->PlayAppear();
    unit->PlayTakeDamage();
    unit->PlayWalk(1);
    unit->PlayIdle(1);
    unit->PlayDie();
    shot->PlayStart();
    shot->UpdateDt(1);
    shot->PlayHit();
    shot->PlayEnd();
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("pop", "refuse", "enhance", "reward"));
}

}  // namespace
