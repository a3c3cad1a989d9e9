/*
 * Stores a mixer's settings in decibels and milliseconds, and converts them to a factor and
 * seconds on each call, following the chain of outputs.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDecibelsPerDecade = 20.0f;

}  // namespace

float AudioMixer::*AudioMixer::FieldNamed(std::string_view name) {
    if (name == "volume") return &AudioMixer::decibels;
    if (name == "EchoDelay") return &AudioMixer::echoMilliseconds;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto field = FieldNamed(name);
    if (field != nullptr) this->*field = value;
    return field != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto field = FieldNamed(name);
    return field != nullptr ? std::optional(this->*field) : std::nullopt;
}

float AudioMixer::ToDecibels(float level) {
    return level > 0.0f ? std::max(kSilence, kDecibelsPerDecade * std::log10(level)) : kSilence;
}

float AudioMixer::Gain() const {
    // Multiplied along the chain: -20 dB into another -20 dB is 0.1 * 0.1 = 0.01. At kSilence the
    // factor is exactly 0.
    const float own = decibels > kSilence ? std::pow(10.0f, decibels / kDecibelsPerDecade) : 0.0f;
    return output ? own * output->Gain() : own;
}

float AudioMixer::EchoDelay() const {
    // The nearest mixer with a delay wins; delays are not summed, and 0 defers to the output.
    if (echoMilliseconds > 0.0f) return echoMilliseconds / 1000.0f;
    return output ? output->EchoDelay() : 0.0f;
}
