#pragma once

#include <memory>
#include <optional>
#include <string_view>

/// Settings that a group of sounds shares, reached by name:
///
///   "volume"      decibels; 0 at first, and -80 or less is silence
///   "EchoDelay"   milliseconds; 0, as at first, is no echo
class AudioMixer {
public:
    static constexpr float kSilence = -80.0f;  ///< Decibels.

    /// What leaves this mixer goes through `output`, if there is one.
    explicit AudioMixer(std::shared_ptr<const AudioMixer> output = nullptr) : output(std::move(output)) {}

    /// False, with nothing changed, for an unknown name.
    bool SetFloat(std::string_view name, float value);
    std::optional<float> GetFloat(std::string_view name) const;

    /// The decibels of a 0..1 level; `kSilence` for 0.
    static float ToDecibels(float level);

    float Gain() const;       ///< A factor, with those of the mixers after it.
    float EchoDelay() const;  ///< Seconds: its own, or else that of a mixer after it.

private:
    static float AudioMixer::*FieldNamed(std::string_view name);

    std::shared_ptr<const AudioMixer> output;
    float decibels = 0.0f;
    float echoMilliseconds = 0.0f;
};

using MixerPtr = std::shared_ptr<AudioMixer>;
