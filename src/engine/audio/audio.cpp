/*
 * Keeps the list of playing voices and, once a frame, moves each one on in time and describes it
 * to the device as a channel. Play and Stop edit that list and the voice's own fields, so a sound
 * begins when the next RunFrame reaches its voice. Voices advance with or without a device, which
 * lets a sound card or recording opened midway pick them up where they are.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/device_internal.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"

#include <stdexcept>

namespace {

constexpr float kInaudible = 0.0005f;  // A gain of -66 dB.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 10.0f;
constexpr float kEchoLevel = 0.5f;
constexpr float kSpeedOfSound = 343.0f;   // Metres a second.
constexpr float kTeleportSpeed = 150.0f;  // Metres a second; anything faster has jumped and shifts no pitch.
constexpr float kDopplerRate = 8.0f;      // Per second.

/// Takes NaN, which a wrong parameter can bring, as the lower bound.
float Limit(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

/// What has been mixed since the recording began.
struct Recording {
    double seconds = 0.0;
    std::vector<int16_t> stereo;
};

}  // namespace

/// Moves the playing voices on each frame, and tells the device, if there is one, what can be heard.
class AudioSystem {
public:
    AudioSystem() {
        OnFramePhase(FramePhase::Audio, [this] { RunFrame(Time::RealDelta()); });
    }

    // Ends any recording and swaps the device; null leaves none. The voices stay, so the new
    // device meets them as new tracks that begin at their current positions.
    void SetDevice(std::unique_ptr<audio::Device> (*open)()) {
        recording.reset();
        device.reset();  // First, since only one can be current.
        if (open != nullptr) device = open();
    }

    std::vector<Voice*> voices;
    List<Ref<Transform>> listeners;
    std::unique_ptr<audio::Device> device;
    std::optional<Recording> recording;
    bool paused = false;
    float volume = 1.0f;

private:
    struct Ears {
        Vec3 position;
        Quat rotation;
    };

    void RunFrame(float seconds) {
        const Ears ears = device ? FindEars() : Ears{};
        channels.clear();
        for (Voice* voice : voices) {
            if (paused && voice->ObeysListener()) {
                // Drops the old track, so that on resuming the voice gets a new number and starts
                // from the position held here.
                voice->channel = 0;
                continue;
            }
            // A new track starts at the position before this frame's step, or it would skip the
            // first frame of sound.
            const double from = voice->position;
            const bool ended = Advance(*voice, seconds);
            if (device) Describe(*voice, ears, from, ended, seconds);
            // Only now, since Describe still takes the clip from here.
            if (ended) voice->playing = nullptr;
        }
        std::erase_if(voices, [](const Voice* voice) { return !voice->IsPlaying(); });

        if (device) device->Play(channels, seconds);
        if (recording) Record(seconds);
    }

    Ears FindEars() const {
        if (!listeners.IsEmpty()) return {listeners.Last()->Position(), listeners.Last()->Rotation()};
        const Ref<Camera> camera = Camera::Main();
        return camera ? Ears{camera->GetTransform().Position(), camera->GetTransform().Rotation()} : Ears{};
    }

    /// True when the clip has run out.
    static bool Advance(Voice& voice, float seconds) {
        const double length = voice.playing->Length();
        voice.position += static_cast<double>(seconds) * Limit(voice.pitch, kLowestPitch, kHighestPitch);
        if (voice.position < length) return false;
        // A loop of no length ends, as fmod by zero would give NaN. Otherwise a 2 s loop that
        // reaches 2.01 s goes on from 0.01 s.
        if (!voice.looping || length <= 0.0) return true;
        voice.position = std::fmod(voice.position, length);
        return false;
    }

    void Describe(Voice& voice, const Ears& ears, double from, bool ended, float seconds) {
        audio::Channel channel{.position = from,
                               .loop = voice.looping,
                               .lastFrame = ended,
                               .gain = voice.volume,
                               .pitch = voice.pitch,
                               .brightness = voice.brightness,
                               .reverb = voice.reverb};
        if (voice.ObeysListener()) channel.gain *= volume;
        if (voice.mixer) {
            channel.gain *= voice.mixer->Gain();
            channel.echoDelay = voice.mixer->EchoDelay();
            channel.echo = channel.echoDelay > 0.0f ? kEchoLevel : 0.0f;
        }
        if (voice.spatial) Locate(voice, ears, seconds, channel);
        // Limited once all factors are in, so a voice at 2.0 through a mixer at 0.25 keeps its 0.5
        // instead of being cut to 0.25.
        channel.gain = Limit(channel.gain, 0.0f, 1.0f);
        channel.pitch = Limit(channel.pitch, kLowestPitch, kHighestPitch);

        // What nobody can hear holds no channel, and so is neither made nor mixed.
        if (channel.gain < kInaudible) {
            voice.channel = 0;
            return;
        }
        // Numbers start at 1, as 0 means no channel. A voice that becomes audible again gets a
        // fresh one, and so a new track at its present position.
        if (voice.channel == 0) voice.channel = ++lastChannel;
        channel.id = voice.channel;
        channel.clip = voice.playing;
        channels.push_back(std::move(channel));
    }

    static void Locate(Voice& voice, const Ears& ears, float seconds, audio::Channel& channel) {
        if (voice.anchor) voice.place = voice.anchor->Position();
        const Vec3 offset = Inverse(ears.rotation) * (voice.place - ears.position);
        const float distance = Length(offset);
        // Full gain up to minDistance, then in inverse proportion: with 2 m, a sound at 8 m gets
        // 0.25. The second factor fades out the rest between half of maxDistance and maxDistance.
        channel.gain *= voice.minDistance / std::max(distance, voice.minDistance) *
                        SmoothStep(voice.maxDistance, 0.5f * voice.maxDistance, distance);

        // A sound that is close by surrounds the listener rather than jumping from ear to ear.
        const Vec3 direction = Normalize(offset + kForward * std::max(0.0f, voice.minDistance - distance));
        channel.direction = {direction.x, direction.y, direction.z};

        // Play sets lastDistance to infinity, so the first frame gives an infinite speed, which
        // fails the test below and shifts no pitch. So does the infinity or NaN of a frame of no
        // length.
        const float speed = (distance - std::exchange(voice.lastDistance, distance)) / seconds;
        if (std::abs(speed) < kTeleportSpeed) {
            voice.recedingSpeed = Lerp(voice.recedingSpeed, speed, DampFactor(kDopplerRate, seconds));
        }
        // Receding lowers the pitch: at 34.3 m/s the factor is 343 / 377.3, about 0.91. An
        // approach has a negative speed and raises it.
        channel.pitch *= kSpeedOfSound / (kSpeedOfSound + voice.recedingSpeed);
    }

    void Record(float seconds) {
        const size_t done = recording->stereo.size();
        recording->seconds += seconds;
        // Sized from the total time, so that rounding errors do not add up: frames of 0.0167 s
        // give 736 samples a side, then 737.
        recording->stereo.resize(2 * audio::FramesIn(recording->seconds));
        if (recording->stereo.size() > done) device->Render(std::span(recording->stereo).subspan(done));
    }

    std::vector<audio::Channel> channels;
    uint64_t lastChannel = 0;
};

namespace {

PerRun<AudioSystem> state;

}  // namespace

void Voice::Play(float fromSeconds) {
    // Leaves the list first, so that a voice is never in it twice.
    Stop();
    if (!clip || !CanPlay()) return;
    playing = clip;
    looping = loop;
    position = std::max(fromSeconds, 0.0f);
    channel = 0;
    lastDistance = kInfinity;
    recedingSpeed = 0.0f;
    state->voices.push_back(this);
}

void Voice::PlayUnlessPlaying(float fromSeconds) {
    if (!IsPlaying()) Play(fromSeconds);
}

void Voice::Stop() {
    if (!IsPlaying()) return;
    playing = nullptr;
    // Erasing shifts the list, so Stop must not run while RunFrame walks it.
    if (AudioSystem* system = state.IfMade()) std::erase(system->voices, this);
}

void AudioSource::OnEnable() {
    anchor = GetTransform();
    if (playOnEnable) Play();
}

void AudioListener::OnEnable() { state->listeners.Add(GetTransform()); }
void AudioListener::OnDisable() { state->listeners.Remove(GetTransform()); }

namespace audio {

bool OpenSoundCard() {
    state->SetDevice(Device::OpenSoundCard);
    return state->device != nullptr;
}

void StartRecording() {
    state->SetDevice(Device::OpenLoopback);
    if (!state->device) throw std::runtime_error("OpenAL has no loopback device to record from");
    state->recording.emplace();
}

std::vector<int16_t> StopRecording() {
    if (!state->recording) return {};
    // Taken out before SetDevice discards it. No sound card is reopened, so silence follows.
    std::vector<int16_t> stereo = std::move(state->recording->stereo);
    state->SetDevice(nullptr);
    return stereo;
}

void Prepare(const ClipPtr& clip) {
    if (clip && state->device) state->device->Prepare(clip);
}

void SetPaused(bool paused) { state->paused = paused; }
bool IsPaused() { return state->paused; }
void SetVolume(float volume) { state->volume = Clamp01(volume); }
float Volume() { return state->volume; }

}  // namespace audio
