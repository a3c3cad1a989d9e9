#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/transform.hpp"

/// Plays one clip at a time. It runs on the frames' real time and not on a device's, so it starts and ends in the same
/// frame whether it is heard, muted or played with no device at all. The fields may change while it plays.
class Voice {
public:
    ClipPtr clip;  ///< Read by Play.
    MixerPtr mixer;
    float volume = 1.0f;      ///< 0..1.
    float pitch = 1.0f;       ///< The speed of play, held within 0.05..10.
    float brightness = 1.0f;  ///< 0..1: how much of the treble is kept.
    float reverb = 0.0f;      ///< 0..1: how much rings on, as in a tunnel.
    bool loop = false;        ///< Read by Play.

    /// Whether it comes from a place in the world, with direction, distance and the pitch shift of a passing sound.
    bool spatial = false;
    Ref<Transform> anchor;      ///< What it follows.
    Vec3 place;                 ///< Where it is: the anchor's last position, if it has had one.
    float minDistance = 8.0f;   ///< Metres within which it is at full volume.
    float maxDistance = 90.0f;  ///< Metres beyond which it is silent.

    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice() { Stop(); }

    /// Starts, or starts again, that far into the clip. With no clip it only stops.
    void Play(float fromSeconds = 0.0f);
    void PlayUnlessPlaying(float fromSeconds = 0.0f);
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    float PlayPosition() const { return static_cast<float>(position); }  ///< Seconds.

private:
    friend class AudioSystem;

    virtual bool CanPlay() const { return true; }
    /// Whether audio::SetPaused and audio::SetVolume apply.
    virtual bool ObeysListener() const { return false; }

    ClipPtr playing;
    bool looping = false;
    double position = 0.0;
    uint64_t channel = 0;  ///< 0 while it is not heard.
    float lastDistance = kInfinity;
    float recedingSpeed = 0.0f;  ///< Metres a second, smoothed.
};
