#define AL_ALEXT_PROTOTYPES
#include "engine/audio/device_internal.hpp"
#include "engine/audio/workshop_internal.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <map>
#include <vector>

namespace audio {
namespace {

constexpr double kChunkTime = 0.5;    // Seconds of a stream that are made at once.
constexpr int kQueuedChunks = 5;      // Enough for the music to play on through the longest scene load.
constexpr float kFadeTime = 0.1f;     // Seconds that a stopped source is kept, silent, so that its gain can ramp down.
constexpr float kMasterGain = 1.25f;  // Wins back some of what panning takes from a mono sound.
constexpr ALint kReverbSend = 0;
constexpr ALint kEchoSend = 1;

bool IsReady(const std::future<Pcm>& job) {
    return job.valid() && job.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

ALuint Upload(const Pcm& pcm, ALenum format) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])), kSampleRate);
    return buffer;
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// Keeps a source supplied with the pieces of a streamed clip.
class Feeder {
public:
    Feeder(const Channel& channel, ALuint source, Workshop& workshop) : source(source), workshop(workshop) {
        // Shared with the order in hand, which may outlive the feeder.
        const auto stream = std::make_shared<std::unique_ptr<AudioStream>>();
        makeChunk = [stream, clip = channel.clip, start = channel.position, loop = channel.loop] {
            if (!*stream) *stream = clip->OpenStream(start, loop);
            std::vector<float> stereo(2 * FramesIn(kChunkTime));
            (*stream)->Read(stereo);
            return stereo;
        };
        chunk = workshop.Order(makeChunk);
    }

    void Feed() {
        Unqueue();
        while (SourceValue(source, AL_BUFFERS_QUEUED) < kQueuedChunks && IsReady(chunk)) {
            const ALuint buffer = Upload(chunk.get(), AL_FORMAT_STEREO16);
            alSourceQueueBuffers(source, 1, &buffer);
            chunk = workshop.Order(makeChunk);
            // Also picks the sound up again after the queue has run dry.
            if (SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
        }
    }

    /// Frees the pieces that have been played; once the source is stopped, that is all of them.
    void Unqueue() const {
        for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

private:
    ALuint source;
    Workshop& workshop;
    std::function<std::vector<float>()> makeChunk;
    std::future<Pcm> chunk;
};

/// The source that plays one channel.
struct Track {
    Track() { alGenSources(1, &source); }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() {
        alSourceStop(source);
        if (feeder) feeder->Unqueue();
        alDeleteSources(1, &source);
    }

    ALuint source = 0;
    std::unique_ptr<Feeder> feeder;
    double start = 0.0;
    bool started = false;
    bool listed = false;
    bool runningOut = false;  ///< Left to reach its own end, which a slow start may have put off a little.
    float silentFor = 0.0f;
};

/// An effect that any source can send part of its sound to.
class SharedEffect {
public:
    explicit SharedEffect(ALenum type) {
        alGenAuxiliaryEffectSlots(1, &slot);
        alGenEffects(1, &effect);
        alEffecti(effect, AL_EFFECT_TYPE, type);
    }
    SharedEffect(const SharedEffect&) = delete;
    SharedEffect& operator=(const SharedEffect&) = delete;
    ~SharedEffect() {
        alDeleteAuxiliaryEffectSlots(1, &slot);
        alDeleteEffects(1, &effect);
    }

    void Set(std::initializer_list<std::pair<ALenum, float>> settings) const {
        for (const auto& [name, value] : settings) alEffectf(effect, name, value);
        alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    }

    ALint Slot() const { return static_cast<ALint>(slot); }

private:
    ALuint slot = 0;
    ALuint effect = 0;
};

/// An open device with its context made current.
class Context {
public:
    Context(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Render(std::span<std::int16_t> stereo) const {
        alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    }

private:
    ALCdevice* device;
    ALCcontext* context;
};

class OpenAlDevice final : public Device {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* handle, Workshop::Mode mode)
        : context(device, handle), clipShop(mode), streamShop(mode) {
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, kMasterGain);
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        // Bare concrete.
        reverb.Set({{AL_REVERB_DECAY_TIME, 2.4f},
                    {AL_REVERB_GAIN, 0.5f},
                    {AL_REVERB_GAINHF, 0.6f},
                    {AL_REVERB_REFLECTIONS_GAIN, 0.9f},
                    {AL_REVERB_REFLECTIONS_DELAY, 0.025f}});
    }

    ~OpenAlDevice() override {
        tracks.clear();
        for (const auto& [clip, sample] : samples) alDeleteBuffers(1, &sample.buffer);
        alDeleteFilters(1, &filter);
    }

    void Play(std::span<const Channel> channels, float frameSeconds) override {
        for (auto& [id, track] : tracks) track.listed = false;
        for (const Channel& channel : channels) Follow(channel);
        for (auto entry = tracks.begin(); entry != tracks.end();) {
            Track& track = entry->second;
            entry = !track.listed && Retire(track, frameSeconds) ? tracks.erase(entry) : std::next(entry);
        }
    }

    void Prepare(const ClipPtr& clip) override {
        if (clip->IsStreamed() || samples.contains(clip)) return;
        samples[clip].job = clipShop.Order([clip] { return clip->MakeSamples(); });
    }

    void Render(std::span<std::int16_t> stereo) override { context.Render(stereo); }

private:
    struct Sample {
        std::future<Pcm> job;
        ALuint buffer = 0;
    };

    void Follow(const Channel& channel) {
        const auto [entry, isNew] = tracks.try_emplace(channel.id);
        Track& track = entry->second;
        if (isNew) track.start = channel.position;
        track.listed = true;
        track.runningOut = channel.lastFrame && !channel.clip->IsStreamed();

        // A sound that begins in the middle of a wave would click, so its gain ramps up from a silent first frame.
        const bool easeIn = !track.started && (channel.loop || track.start > 0.0);
        Shape(track.source, channel, easeIn ? 0.0f : channel.gain);
        if (!track.started) Start(track, channel);
        if (track.feeder) track.feeder->Feed();
    }

    void Start(Track& track, const Channel& channel) {
        alSourcei(track.source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (channel.clip->IsStreamed()) {
            alSourcei(track.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
            track.feeder = std::make_unique<Feeder>(channel, track.source, streamShop);
            track.started = true;
            return;
        }
        const ALuint buffer = BufferOf(channel.clip);
        if (buffer == 0) return;
        alSourcei(track.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(track.source, AL_LOOPING, channel.loop ? AL_TRUE : AL_FALSE);
        alSourcef(track.source, AL_SEC_OFFSET, static_cast<float>(track.start));
        alSourcePlay(track.source);
        track.started = true;
    }

    /// 0 while the samples are still being made.
    ALuint BufferOf(const ClipPtr& clip) {
        Prepare(clip);
        Sample& sample = samples[clip];
        if (IsReady(sample.job)) sample.buffer = Upload(sample.job.get(), AL_FORMAT_MONO16);
        return sample.buffer;
    }

    void Shape(ALuint source, const Channel& channel, float gain) {
        const auto [right, up, forward] = channel.direction;
        alSource3f(source, AL_POSITION, right, up, -forward);  // OpenAL looks down its negative z.
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, channel.pitch);
        alSourcei(source, AL_DIRECT_FILTER, channel.brightness < 1.0f ? Filter(1.0f, channel.brightness) : 0);
        Send(source, kReverbSend, reverb, channel.reverb);
        Send(source, kEchoSend, echo, channel.echo);
        if (channel.echo > 0.0f) SetEchoDelay(channel.echoDelay);
    }

    void Send(ALuint source, ALint send, const SharedEffect& effect, float amount) const {
        const bool on = amount > 0.0f;
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, on ? effect.Slot() : 0, send, on ? Filter(amount, 1.0f) : 0);
    }

    /// A source copies a filter's settings when it is given one, so a single filter serves them all.
    ALint Filter(float gain, float trebleGain) const {
        alFilterf(filter, AL_LOWPASS_GAIN, std::clamp(gain, 0.0f, 1.0f));
        alFilterf(filter, AL_LOWPASS_GAINHF, std::clamp(trebleGain, 0.0f, 1.0f));
        return static_cast<ALint>(filter);
    }

    void SetEchoDelay(float seconds) {
        if (seconds == echoDelay) return;
        echoDelay = seconds;
        // The effect's first tap cannot wait long; its second makes up the rest.
        const float first = std::min(seconds, AL_ECHO_MAX_DELAY);
        echo.Set({{AL_ECHO_DELAY, first}, {AL_ECHO_LRDELAY, std::min(seconds - first, AL_ECHO_MAX_LRDELAY)}});
    }

    /// True once the track can go without a click.
    static bool Retire(Track& track, float frameSeconds) {
        if (track.runningOut) return SourceValue(track.source, AL_SOURCE_STATE) != AL_PLAYING;
        alSourcef(track.source, AL_GAIN, 0.0f);
        const bool faded = track.silentFor >= kFadeTime;
        track.silentFor += frameSeconds;
        return faded;
    }

    Context context;
    Workshop clipShop;
    Workshop streamShop;  ///< Apart, so that a click never waits behind a piece of music.
    SharedEffect reverb{AL_EFFECT_REVERB};
    SharedEffect echo{AL_EFFECT_ECHO};
    float echoDelay = -1.0f;
    ALuint filter = 0;
    std::map<ClipPtr, Sample> samples;
    std::map<std::uint64_t, Track> tracks;
};

std::unique_ptr<Device> Open(ALCdevice* device, std::vector<ALCint> attributes, Workshop::Mode mode) {
    if (device == nullptr) return nullptr;
    // The limiter turns a pile-up of loud sounds down rather than letting it clip.
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, kSampleRate, ALC_MAX_AUXILIARY_SENDS, 2, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context, mode);
}

}  // namespace

namespace {

/// While it lives, what is written to standard error is dropped. Without a sound card, the sound libraries each write
/// their own complaints there; the caller says it once.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = -1;
};

}  // namespace

std::unique_ptr<Device> Device::OpenSoundCard() {
    ALCdevice* device = nullptr;
    {
        const QuietStandardError quiet;
        device = alcOpenDevice(nullptr);
    }
    return Open(device, {}, Workshop::Mode::Background);
}

std::unique_ptr<Device> Device::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT},
                Workshop::Mode::OnDemand);
}

}  // namespace audio
