#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/transform.hpp"
#include "kits/sound/event_reference.hpp"

/// Plays the bank's sound events. All of it runs on real time, and behaves the same whether or not it can be heard.
namespace sound {

class Playback;

enum class PlaybackState { Playing, Stopping, Stopped };
enum class StopMode { FadeOut, Immediate };

/// One use of an event, which can be started again and again. It fades out when it is destroyed or replaced.
/// The default one, like one of an unknown event, does nothing and is always stopped.
class Instance {
public:
    Instance() = default;
    explicit Instance(EventReference event);
    Instance(Instance&&) = default;
    Instance& operator=(Instance&& other) noexcept;
    ~Instance();

    /// From the beginning, also when it is playing. It reports Playing at once.
    void Start();
    void StartUnlessPlaying();
    void Stop(StopMode mode = StopMode::FadeOut);
    PlaybackState State() const;
    bool IsPlaying() const { return State() == PlaybackState::Playing; }

    void SetParameter(std::string_view name, float value);
    float GetParameter(std::string_view name) const;  ///< 0 for one that the event lacks.
    void SetVolume(float volume);
    float Volume() const;
    /// Where an event with a range is heard from.
    void AttachTo(Ref<Transform> anchor);

private:
    std::shared_ptr<Playback> playback;
};

/// Plays an event to its end; it should not be one that loops. The position matters to an event with a range.
void PlayOneShot(EventReference event, const Vec3& position = {}, float volume = 1.0f);

/// A group of events with one volume. One whose path the bank lacks does nothing.
class Bus {
public:
    Bus() = default;
    explicit Bus(std::string_view path);

    bool IsValid() const { return mixer != nullptr; }
    void SetVolume(float level) const;  ///< 0..1; 1 at first.
    float Volume() const;
    /// An AudioSource that is given this follows the bus's volume, though not MuteAll.
    const MixerPtr& Mixer() const { return mixer; }

private:
    MixerPtr mixer;
};

void SetGlobalParameter(std::string_view name, float value);
float GlobalParameter(std::string_view name);  ///< 0 until it is set.

/// A flag, not a count. Muted events still run their time.
void MuteAll(bool mute);
bool IsMuted();

/// How many times the event has been started in this run, and how many uses of it are playing now.
int TimesStarted(EventReference event);
int PlayingCount(EventReference event);
/// The volume given to the loudest of its uses that are playing now; 0 when none is.
float LoudestPlaying(EventReference event);

}  // namespace sound
