/*
 * Checks playing, fading, lowering and muting of sounds on a small catalogue of songs and effects
 * written by the fixture. A test starts sounds by name, lets game time pass, then compares the
 * clips logged as started with the state of the manager's sources. The catalogue and the mute
 * preferences must be in place before the manager is first used. Two tests at the end work without
 * the fixture: one plays through the shipped catalogue, the other runs the game twice on one
 * folder to see that the mute settings are kept.
 */
#include "foundation/audio/audio_manager.h"

#include <filesystem>
#include <set>

#include <unistd.h>

#include "engine/data/resources.h"
#include "engine/save/save_data.h"
#include "engine/task/waits.h"
#include "foundation/components.h"
#include "support/game.h"
#include "support/sound_log.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManager : public GameTest {
protected:
    SoundManager() {
        // The catalogue has two levels: this file names the databases, and each of those holds the
        // sound records.
        game.WriteAsset("AudioDataManager.json", R"({"database": ["music", "effects"]})");
        game.WriteAsset("music.json", R"({"database": [
            {"audioName": "home", "audioClip": "menu", "type": "BGM", "isLooping": true},
            {"audioName": "fight", "audioClip": "battle", "type": "BGM", "isLooping": true, "volume": 0.6}]})");
        // The name tap is listed twice. Tests that play it expect the first record: clip button,
        // volume 0.5, priority 7.
        game.WriteAsset("effects.json", R"({"database": [
            {"audioName": "tap", "audioClip": "button", "volume": 0.5, "priority": 7},
            {"audioName": "win", "audioClip": "victory"},
            {"audioName": "tap", "audioClip": "tab"}]})");
    }

    /// Made on first use, so that a test can prepare the catalogue and the preferences.
    AudioManager& Audio() {
        if (!_audio) _audio = SceneObject::Create("Audio")->AddComponent<AudioManager>();
        return *_audio;
    }

    // Pass only names that are in the catalogue, as the record is used unchecked. The source
    // itself can be empty: after the clean-up, or when an effect was muted and so never started.
    Ref<AudioSource> SourceOf(const char* name) { return Audio().GetAudioData(name)->source; }
    // Counts the components on the manager's object, so a source that its record has already let
    // go of still counts until it is destroyed.
    size_t SourceCount() { return Audio().GetObject().GetComponents<AudioSource>().size(); }

    SoundLog played;

private:
    Ref<AudioManager> _audio;
};

TEST_F(SoundManager, EffectsShareOneSourceThatGoesWhenIdle) {
    Audio().PlayMusic("home");
    Audio().PlaySFX("tap");
    Audio().PlaySFX("tap");
    // An empty name starts nothing, and StopMusic leaves an effect alone, so tap is still playing
    // below.
    Audio().PlaySFX("");
    Audio().StopMusic("tap");
    EXPECT_THAT(played.Take(), ElementsAre("menu", "button", "button"));
    EXPECT_TRUE(SourceOf("tap")->IsPlaying());
    // The idle effect source is still there at 4.9 seconds and gone at 5.1, which leaves only the
    // source of the home music.
    game.Run(4.9f);
    EXPECT_EQ(SourceCount(), 2u);
    game.Run(0.2f);
    EXPECT_EQ(SourceCount(), 1u);
    EXPECT_TRUE(Audio().IsMusicPlaying("home"));
}

TEST_F(SoundManager, AMusicStartedInTheFrameOfTheCleanUpPlaysOn) {
    Audio().PlayMusic("home");
    Audio().StopMusic("home");
    // Waits for the moment when the record has dropped its source but the component still exists,
    // then starts the music in that same frame. If the music were put on the old source, it would
    // be cut off when that source is destroyed.
    const auto restart = [](AudioManager& audio) -> Task<> {
        co_await WaitUntil([&audio] { return !audio.GetAudioData("home")->source; });
        EXPECT_EQ(audio.GetObject().GetComponents<AudioSource>().size(), 1u) << "the old one is still there";
        audio.PlayMusic("home");
    };
    // The returned task is dropped, and the coroutine must run on without it: the last check
    // passes only if the music was started again.
    restart(Audio());
    game.Run(6);
    EXPECT_TRUE(Audio().IsMusicPlaying("home"));
}

TEST_F(SoundManager, MusicStartsOncePausesAndStops) {
    Audio().PlayMusic("fight", 1);
    Audio().PlayMusic("home");
    // The fight music is already playing, so this call must not start its clip a second time.
    Audio().PlayMusic("fight");
    EXPECT_THAT(played.Take(), ElementsAre("battle", "menu"));
    EXPECT_THAT(Audio().ListIsPlayingMusic(), ElementsAre("fight", "home"));
    EXPECT_FLOAT_EQ(SourceOf("fight")->Volume(), 0.6f);

    // A paused music reports that it is not playing, though it keeps its place and can be resumed.
    Audio().PauseMusic("home");
    EXPECT_FALSE(Audio().IsMusicPlaying("home"));
    Audio().UnPauseMusic("home");
    Audio().StopMusic("fight");
    // Long enough for the stopped fight to lose its source, while the resumed home must keep its
    // own.
    game.Run(70);
    EXPECT_TRUE(Audio().IsMusicPlaying("home"));
    EXPECT_THAT(Audio().ListIsPlayingMusic(), ElementsAre("home"));
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(SoundManager, MutingSilencesWhatPlaysAndWhatFollows) {
    Audio().PlayMusic("fight");
    Audio().PlaySFX("win");
    // Empties the log of battle and victory, so that the next check sees only what starts after
    // muting.
    played.Take();
    Audio().MuteMusic(true);
    Audio().MuteSfx(true);
    Audio().PlayMusic("home");
    Audio().PlaySFX("tap");
    // Music and effects are muted in different ways. A muted music still starts, at volume 0, so
    // that it can be heard once unmuted. A new effect is not started at all and gets no source,
    // while one already playing has its source muted.
    EXPECT_THAT(played.Take(), ElementsAre("menu"));
    EXPECT_EQ(SourceOf("fight")->Volume(), 0);
    EXPECT_EQ(SourceOf("home")->Volume(), 0);
    EXPECT_TRUE(SourceOf("win")->IsMuted());
    EXPECT_FALSE(SourceOf("tap"));

    Audio().MuteMusic(false);
    // The volume comes back from the record, 0.6, and the effects stay muted because the two
    // switches are independent.
    EXPECT_FLOAT_EQ(SourceOf("fight")->Volume(), 0.6f);
    EXPECT_TRUE(Audio().IsMuteAudio(AudioType::SFX));
    Audio().MuteSfx(false);
    EXPECT_FALSE(SourceOf("win")->IsMuted());
}

TEST_F(SoundManager, UnmutingReleasesAMusicThatStartedMuted) {
    game.WriteAsset("music.json", R"({"database": [
        {"audioName": "home", "audioClip": "menu", "type": "BGM", "playOnAwake": true}]})");
    // The manager reads these when it is made, which is at the first call of Audio() below, so
    // they must be set before it. A value of 1 mutes, while 2 does not count as muted.
    Preferences::SetInt("Orvo_MuteMusic", 1);
    Preferences::SetInt("Orvo_MuteSFX", 2);
    EXPECT_FALSE(Audio().IsMuteSfx());
    EXPECT_THAT(played.Take(), ElementsAre("menu"));
    EXPECT_TRUE(SourceOf("home")->IsPlaying());
    // A music that starts by itself while muted has its source muted, so unmuting must clear that
    // flag as well.
    EXPECT_TRUE(SourceOf("home")->IsMuted());
    Audio().MuteMusic(false);
    EXPECT_FALSE(SourceOf("home")->IsMuted());
}

TEST_F(SoundManager, FadesOutOneMusicAtATimeAndItIsHeardAgainAfter) {
    Audio().PlayMusic("home");
    Audio().PlayMusic("fight");
    Audio().FadeOut("home", 0.4f);
    game.Run(0.2f);
    // Halfway through 0.4 seconds the volume has gone from 1 to about 0.5.
    EXPECT_NEAR(SourceOf("home")->Volume(), 0.5f, 0.05f);
    game.Run(0.25f);
    EXPECT_FALSE(Audio().IsMusicPlaying("home"));

    // At 0.45 seconds home has stopped, but its fade still counts as running. The second fade is
    // therefore refused: fight stops at once and the clash is logged.
    Audio().FadeOut("fight", 0.4f);
    EXPECT_FALSE(Audio().IsMusicPlaying("fight"));
    EXPECT_EQ(
        game.CountLogged(LogLevel::Info,
                         "Could not handle two fade outs at once : fight , home! Stopped the music fight"),
        1);

    // At 0.9 seconds in all the manager is free for a new fade. Playing home again must also bring
    // its volume back from the faded level to 1.
    game.Run(0.45f);
    Audio().PlayMusic("home");
    EXPECT_EQ(SourceOf("home")->Volume(), 1);
    // A fade of zero length still goes through the fade itself: the music plays until the next
    // step and only then stops.
    Audio().FadeOut("home", 0);
    EXPECT_TRUE(Audio().IsMusicPlaying("home")) << "the first fade is over, so this one runs";
    game.Step();
    EXPECT_FALSE(Audio().IsMusicPlaying("home"));
}

TEST_F(SoundManager, FadesInOneMusicAtATime) {
    Audio().FadeIn("fight", 1);
    game.Run(0.3f);
    // The volume climbs by 1 per second, not in proportion to the record's 0.6, which would give
    // 0.18 here. It then stays at 0.6 once it gets there.
    EXPECT_NEAR(SourceOf("fight")->Volume(), 0.3f, 0.02f);
    // A music that is still fading in does not yet count as playing. The refused second fade
    // starts home outright, so home does.
    EXPECT_FALSE(Audio().IsMusicPlaying("fight"));

    Audio().FadeIn("home", 1);
    EXPECT_TRUE(Audio().IsMusicPlaying("home"));
    EXPECT_EQ(game.CountLogged(LogLevel::Info,
                               "Could not handle two fade ins at once: home , fight! Played the music home"),
              1);
    game.Run(1);
    EXPECT_NEAR(SourceOf("fight")->Volume(), 0.6f, 0.02f);
}

TEST_F(SoundManager, LowersOneMusicForAWhile) {
    // This call comes before home plays, and the last one comes while fight is already lowered.
    // Neither has an effect: fight is back at 0.6 after 1.1 seconds, not after 9.
    Audio().LowerVolume("home", 9);
    Audio().PlayMusic("fight");
    Audio().LowerVolume("fight", 1);
    Audio().LowerVolume("fight", 9);
    game.Run(0.9f);
    EXPECT_FLOAT_EQ(SourceOf("fight")->Volume(), 0.2f);
    game.Run(0.2f);
    EXPECT_FLOAT_EQ(SourceOf("fight")->Volume(), 0.6f);
}

TEST_F(SoundManager, NeitherAFadeNorTheEndOfALoweringUndoesAMute) {
    Audio().PlayMusic("fight");
    Audio().LowerVolume("fight", 0.5f);
    Audio().FadeIn("home", 0.5f);
    game.Run(0.1f);
    // Mutes in the middle of both effects, at 0.1 of their 0.5 seconds. Each has a volume to set
    // later on, and must leave it at 0.
    Audio().MuteMusic(true);
    game.Run(1);
    EXPECT_EQ(SourceOf("fight")->Volume(), 0);
    EXPECT_EQ(SourceOf("home")->Volume(), 0);
}

TEST_F(SoundManager, PlaysOnACallersSource) {
    const auto own = SceneObject::Create("Mouse")->AddComponent<AudioSource>();
    Audio().PlaySoundFromSource("tap", own);
    // The source already has a clip and keeps it, so this plays button again although it names
    // win. With true as the last argument the clip is replaced by victory. The volume and priority
    // taken from tap stay through both calls.
    Audio().PlaySoundFromSource("win", own);
    Audio().PlaySoundFromSource("win", own, true);
    Audio().PlaySoundFromSource("win", nullptr);
    EXPECT_THAT(played.Take(), ElementsAre("button", "button", "victory"));
    EXPECT_EQ(own->Volume(), 0.5f);
    EXPECT_EQ(own->Priority(), 7);
}

TEST_F(SoundManager, WithoutACatalogueEveryNameIsUnknown) {
    // The clip lost does not exist, and that one bad record makes the whole catalogue fail to
    // load. So even tap, from the intact effects file, is unknown.
    game.WriteAsset("music.json", R"({"database": [{"audioName": "home", "audioClip": "lost"}]})");
    Audio().PlaySFX("tap");
    game.ExpectError("Cannot load audiodatamanager AudioDataManager");
    game.ExpectError("sounds/lost.wav");
    EXPECT_EQ(game.CountLogged(LogLevel::Warning, "Sound nametapnot found!"), 1);

    Audio().PlayMusic("home");
    Audio().StopMusic("home");
    Audio().FadeIn("home", 1);
    Audio().FadeOut("home", 1);
    Audio().LowerVolume("home", 1);
    // Each of the five music calls logs an error, whereas the unknown effect above logs only a
    // warning.
    EXPECT_EQ(game.CountLogged(LogLevel::Error, "Sound namehomenot found!"), 5);
    game.ExpectError("not found!");
    EXPECT_THAT(played.Take(), IsEmpty());
}

TEST(ShippedSounds, EveryNameHasAClipAndEveryClipAName) {
    Game game;
    RegisterFoundationComponents();
    const auto audio =
        game.SpawnJson(R"({"components": {"AudioManager": {}}})")->GetComponent<AudioManager>();
    SoundLog played;
    const AudioDatabase records = AudioDatabase::Load("AudioDatabase");
    for (const AudioData& data : records.Database()) {
        EXPECT_EQ(data.isLooping, data.type == AudioType::BGM) << data.audioName;
        // PlaySFX takes the music names too, so one loop can start every record.
        audio->PlaySFX(data.audioName);
    }
    const std::vector<std::string> clips = played.Take();
    EXPECT_EQ(clips.size(), records.Database().size());
    // Equality in both directions finds a sound file that no record uses as well as a record that
    // reaches no file. A name listed twice with different clips would also show, since its second
    // clip would not be played.
    EXPECT_THAT(std::set(clips.begin(), clips.end()),
                testing::UnorderedElementsAreArray(Resources::List("sounds", ".wav")));
}

TEST(SoundSettings, SurviveARestart) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::string folder = fmt::format("{}daskor_mute_{}", testing::TempDir(), getpid());
    for (const bool isFirstRun : {true, false}) {
        // The game ends with each pass of the loop, so the second pass can know of the mutes only
        // from the folder.
        const Game game(folder);
        const auto audio = SceneObject::Create("Audio")->AddComponent<AudioManager>();
        EXPECT_EQ(audio->IsMuteMusic(), !isFirstRun);
        EXPECT_EQ(audio->IsMuteSfx(), !isFirstRun);
        audio->MuteMusic(true);
        audio->MuteSfx(true);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
