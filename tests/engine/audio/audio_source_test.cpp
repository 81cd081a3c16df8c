/*
 * Tests audio sources on two levels. The Audio tests follow the bookkeeping by the frame clock,
 * mostly without any output. The AudioOnDisk tests run the real mixer into a file and read the
 * samples back, where clips of constant level turn volume, mixing and muting into numbers that can
 * be added up. Those tests wait in real time for the mixer, while the others advance the clock
 * with game.Run.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/time.h"
#include "support/game.h"
#include "support/sound_log.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kRate = 44100;

class Audio : public GameTest {
protected:
    /// A clip that holds one level throughout, so that the output shows the gain directly.
    std::shared_ptr<const AudioClip> Level(const std::string& name, float level, float seconds) {
        // Strings together the raw memory of its arguments, so their types decide the width of
        // each field. That is why the 2-byte fields are spelled int16_t, and it needs a
        // little-endian machine.
        const auto bytes = [](auto... values) {
            return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
        };
        const int count = static_cast<int>(seconds * kRate);
        constexpr int16_t kFloatFormat = 3;
        // The size after "RIFF" counts everything behind it: 4 bytes for "WAVE", 24 for the format
        // chunk and 8 for the data header make 36, plus 4 per sample. The format is mono 32-bit
        // float.
        std::string wav = "RIFF" + bytes(36 + 4 * count) + "WAVEfmt " +
                          bytes(16, kFloatFormat, int16_t{1}, kRate, 4 * kRate, int16_t{4}, int16_t{32}) +
                          "data" + bytes(4 * count);
        for (int i = 0; i < count; ++i) wav += bytes(level);
        game.WriteAsset("sounds/" + name + ".wav", wav);
        return AudioClip::Load(name);
    }

    static Ref<AudioSource> NewSource() {
        return SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    }

    Ref<AudioSource> source = NewSource();
};

TEST_F(Audio, PlaysByTheFrameClocksRealTime) {
    SoundLog log;
    // Stops scaled game time, so any progress below must come from real time.
    Time::SetScale(0);
    source->SetClip(Level("tune", 0.5f, 1));
    source->Play();
    // Playing time adds up to 0.6 + 0.3 = 0.9 s of the 1 s clip, then 1.1 s. The 5 s spent paused
    // do not count.
    game.Run(0.6f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    game.Run(5);
    source->UnPause();
    game.Run(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoops(true);
    source->PlayOneShot(Level("long", 0.5f, 1));
    source->PlayOneShot(Level("short", 0.5f, 0.1f));
    game.Run(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(0.2f);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots never loop";
    EXPECT_THAT(log.Take(), ElementsAre("tune", "long", "short"));
}

TEST_F(Audio, LoopsFromATemplateWhileItsObjectIsOn) {
    // Called only to write the file, which must exist before the template loads it.
    Level("hum", 0.5f, 0.1f);
    const auto hum =
        game.SpawnJson(
                R"({"name": "Hum", "components": {"AudioSource": {"Clip": "hum", "Loop": true, "PlayOnAwake": true}}})")
            ->GetComponent<AudioSource>();
    game.Run(1);
    EXPECT_TRUE(hum->IsPlaying());
    hum->GetObject().SetActive(false);
    EXPECT_FALSE(hum->IsPlaying());
    // Play has no effect while the object is inactive.
    hum->Play();
    EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(Audio, ABadClipIsAnErrorThatNamesTheFile) {
    game.WriteAsset("sounds/broken.wav", "RIFF and no more");
    EXPECT_THAT([] { AudioClip::Load("broken"); }, ThrowsMessage<DataError>(HasSubstr("sounds/broken.wav")));
    EXPECT_THAT([] { AudioClip::Load("absent"); }, ThrowsMessage<DataError>(HasSubstr("sounds/absent.wav")));
}

TEST_F(Audio, RunsSilentAfterOneWarningWithoutADevice) {
    // Must be set before the mixer is created, which is when the device is opened. The source
    // still counts as playing, since it keeps time without a device.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    const Mixer mixer;
    source->PlayOneShot(Level("beep", 0.5f, 1));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(game.CountLogged(LogLevel::Warning, ""), 1);
}

/// The real mixer, with a file for a device.
class AudioOnDisk : public Audio {
protected:
    AudioOnDisk() {
        // Both variables have to be set before the mixer exists, so it is held in an optional and
        // built only here, in the body, when file is already initialised.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        mixer.emplace();
        source->SetLoops(true);
    }

    /// The lowest and highest sample of a stretch that was mixed wholly after this call began.
    std::pair<float, float> Listen() const {
        // 3072 frames of two float channels are 24576 bytes. One stretch past the current end is
        // skipped, as it may hold sound mixed before the call, and the next one is read.
        constexpr size_t kStretch = 3 * 1024 * 2 * sizeof(float);  // three buffers of the device
        const size_t start = std::filesystem::file_size(file) + kStretch;
        while (std::filesystem::file_size(file) < start + kStretch) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::vector<float> samples(kStretch / sizeof(float));
        std::ifstream(file, std::ios::binary)
            .seekg(start)
            .read(reinterpret_cast<char*>(samples.data()), kStretch);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return {lowest, highest};
    }

    static auto IsSteadyAt(float level) {
        // The tolerance is 2% of the level, so at level 0 it vanishes and silence must be exact.
        const auto isNear = testing::FloatNear(level, level * 0.02f);
        return testing::Pair(isNear, isNear);
    }

    const std::string file = game.SaveFolder() + "/capture.raw";
    std::optional<Mixer> mixer;
};

TEST_F(AudioOnDisk, IsHeardAtItsVolumeAndSilentWhenMutedPausedOrDestroyed) {
    source->SetClip(Level("hum", 0.5f, 0.01f));
    source->Play();
    // Playing again must replace the first voice, as two would add up to 1.0.
    source->Play();
    EXPECT_THAT(Listen(), IsSteadyAt(0.5f)) << "one voice, looping without a gap";
    source->SetVolume(0.5f);
    // The one-shot's own volume multiplies with the source's: 0.4 * 0.5 * 0.5 = 0.1, on top of the
    // looping clip's 0.5 * 0.5 = 0.25. It lasts 30 s so as to outlive the checks below.
    source->PlayOneShot(Level("drone", 0.4f, 30), 0.5f);
    EXPECT_THAT(Listen(), IsSteadyAt(0.25f + 0.1f));

    source->SetMuted(true);
    EXPECT_THAT(Listen(), IsSteadyAt(0));
    source->SetMuted(false);
    source->Pause();
    EXPECT_THAT(Listen(), IsSteadyAt(0));
    source->UnPause();
    // Both voices return, so pausing held the one-shot as well as the clip.
    EXPECT_THAT(Listen(), IsSteadyAt(0.35f));
    source->GetObject().DestroyNow();
    EXPECT_THAT(Listen(), IsSteadyAt(0));
}

TEST_F(AudioOnDisk, ACrowdOfSoundsNeitherClipsNorPushesOutTheMusic) {
    source->SetClip(Level("music", 0.25f, 0.01f));
    source->SetPriority(0);
    source->Play();
    std::vector<Ref<AudioSource>> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(NewSource());
        crowd.back()->SetClip(Level(std::to_string(i), 0.5f, 0.01f));
        crowd.back()->SetLoops(true);
        crowd.back()->Play();
    }
    // Added up, the voices would reach 60 * 0.5 + 0.25 = 30.25, and the limiter holds them at 0.9.
    EXPECT_THAT(Listen(), IsSteadyAt(0.9f));
    for (const auto& member : crowd) member->Stop();
    // The limiter lets go gradually.
    for (int tries = 0; tries < 30 && Listen().first < 0.248f;) ++tries;
    // The music's own level shows that its voice survived the crowd.
    EXPECT_THAT(Listen(), IsSteadyAt(0.25f));
}

TEST_F(AudioOnDisk, ASpatialSourceFadesWithDistance) {
    SceneObject::Create("Ear")->AddComponent<AudioListener>()->GetTransform().SetPosition({6, 0, 0});
    source->SetClip(Level("hum", 0.8f, 0.01f));
    source->SetSpatialBlend(0.5f);
    source->SetLinearRolloff(1, 11);
    source->Play();
    // At distance 6 the rolloff from 1 to 11 leaves a gain of 1 - 5 / 10 = 0.5. A blend of 0.5
    // takes the mean of that and full volume, 0.75, and 0.8 * 0.75 = 0.6.
    EXPECT_THAT(Listen(), IsSteadyAt(0.6f));
}

}  // namespace
