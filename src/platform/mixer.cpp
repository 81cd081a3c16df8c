/*
 * Plays sounds on the channels of one device that the whole process shares. Starting a voice loads
 * the sound's samples, picks a channel and stamps it with a new serial number; the voice's later
 * calls take effect while the channel still bears that number. The channel also shares ownership
 * of the samples, which keeps a long tune in memory while it plays. The summed output then passes
 * the limiter on the audio thread. Without a device, starting a voice gives an empty one.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kMaxVoicesOfOneSound = 4;
// Ten seconds of stereo floats at 44100 Hz take about 3.5 MB.
constexpr double kLongestHeldSeconds = 10;
constexpr float kCeiling = 0.9f;
/// The share of the lost gain that comes back with each sample: most of it in 0.2 s.
constexpr float kRecovery = 1 / (0.2f * kRate);

struct Channel {
    uint64_t serial = 0;
    int priority = 0;
    std::shared_ptr<Mix_Chunk> samples;  // until the voice is stopped or the channel is taken again
};

struct Device {
    std::array<Channel, kChannelCount> channels;
    float limiterGain = 1;  // the audio thread's alone
};

std::optional<Device> device;
// Raised before use, so 0 is left to mean a voice that never began. It is not reset with the
// device, so a voice from an earlier mixer cannot match a channel of a later one.
uint64_t lastSerial = 0;

// One gain serves both speakers, which keeps the stereo balance. It drops at once when a peak
// would pass the ceiling, then creeps back towards 1: at full gain a peak of 1.8 sets it to 0.9 /
// 1.8 = 0.5.
void Limit(void* limiterGain, Uint8* bytes, int byteCount) {
    float& gain = *static_cast<float*>(limiterGain);
    const std::span samples(reinterpret_cast<float*>(bytes), byteCount / sizeof(float));
    for (size_t i = 0; i + 1 < samples.size(); i += kSpeakers) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        gain += (1 - gain) * kRecovery;
        if (peak * gain > kCeiling) gain = kCeiling / peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The last 0 allows no change of format, so SDL converts for the hardware and the limiter can
    // count on stereo floats.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool GivesWayBefore(int a, int b) {
    const Channel& first = device->channels[a];
    const Channel& second = device->channels[b];
    return first.priority != second.priority ? first.priority > second.priority
                                             : first.serial < second.serial;
}

// Below the limit for one sound, an idle channel is taken, or failing that the weakest of all. At
// the limit the weakest voice of the same sound is the candidate, even if channels are idle. A
// candidate more important than the newcomer stays and nothing is returned; at equal priority the
// newcomer wins.
std::optional<int> ChannelFor(const Mix_Chunk* samples, int priority) {
    std::optional<int> idle;
    std::optional<int> weakest;
    std::optional<int> weakestTwin;
    int twins = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel)) {
            idle = channel;
            continue;
        }
        if (!weakest || GivesWayBefore(channel, *weakest)) weakest = channel;
        if (Mix_GetChunk(channel) != samples) continue;
        ++twins;
        if (!weakestTwin || GivesWayBefore(channel, *weakestTwin)) weakestTwin = channel;
    }
    if (idle && twins < kMaxVoicesOfOneSound) return idle;
    // Both are set when used: no idle channel means that all were playing, and reaching the limit
    // means that a twin was found.
    const int loser = twins < kMaxVoicesOfOneSound ? *weakest : *weakestTwin;
    if (device->channels[loser].priority < priority) return std::nullopt;
    return loser;
}

[[noreturn]] void ThrowUnreadable(const std::string& file) {
    throw std::runtime_error(fmt::format("Cannot load the sound {}: {}", file, SDL_GetError()));
}

// Derives the length from the byte count: 176400 bytes of 16-bit stereo at 44100 Hz give 8 *
// 176400 / 16 / 2 / 44100 = 1 second.
double SecondsOf(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount)) ThrowUnreadable(file);
    SDL_FreeWAV(bytes);
    return 8.0 * byteCount / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

}  // namespace

Mixer::Mixer() {
    if (device) throw std::logic_error("There is a mixer already");
    if (!OpenDevice()) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    device = Device{};
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(Limit, &device->limiterGain);
}

Mixer::~Mixer() {
    if (!device) return;
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Must follow the closing of the audio, since until then the audio thread writes the gain
    // stored in here.
    device.reset();
}

// The length is read even without a device, so a broken file throws either way.
Sound::Sound(std::string file) : _file(std::move(file)), _seconds(SecondsOf(_file)) {
    if (device && _seconds <= kLongestHeldSeconds) _held = Samples();
}

// The channels share the samples, so they have to let go here for the sound's voices to end with
// it.
Sound::~Sound() {
    const std::shared_ptr<Mix_Chunk> samples = _loaded.lock();
    if (!device || !samples) return;
    // Freeing the samples halts the channels that play them.
    for (Channel& channel : device->channels) {
        if (channel.samples == samples) channel.samples.reset();
    }
}

// The weak pointer lets a tune that is still loaded start again without a second read, yet does
// not keep it in memory.
std::shared_ptr<Mix_Chunk> Sound::Samples() const {
    if (auto samples = _loaded.lock()) return samples;
    const std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(_file.c_str()), Mix_FreeChunk);
    if (!samples) ThrowUnreadable(_file);
    _loaded = samples;
    return samples;
}

Voice Voice::Start(const Sound& sound, float gain, int priority, bool loops) {
    if (!device) return {};
    const std::shared_ptr<Mix_Chunk> samples = sound.Samples();
    const std::optional<int> channel = ChannelFor(samples.get(), priority);
    if (!channel) return {};

    Voice voice;
    voice._channel = *channel;
    voice._serial = ++lastSerial;
    device->channels[*channel] = {voice._serial, priority, samples};
    // Needs the serial stored above, or it would do nothing. It comes before playing so that the
    // voice starts at its own volume.
    voice.SetGain(gain);
    Mix_PlayChannel(*channel, samples.get(), loops ? -1 : 0);
    return voice;
}

void Voice::SetGain(float gain) const {
    if (IsCurrent())
        Mix_Volume(_channel, static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Voice::SetPaused(bool isPaused) const {
    if (IsCurrent()) isPaused ? Mix_Pause(_channel) : Mix_Resume(_channel);
}

void Voice::Stop() const {
    if (!IsCurrent()) return;
    Mix_HaltChannel(_channel);
    device->channels[_channel].samples.reset();
}

// A voice that has run out stays current until its channel is taken again; its calls then reach an
// idle channel.
bool Voice::IsCurrent() const {
    return device && _serial != 0 && device->channels[_channel].serial == _serial;
}
