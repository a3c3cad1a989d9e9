#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/function_ref.hpp"

#include <vector>

/// A recording of the mix, as samples in -1..1.
struct Heard {
    std::vector<float> left;
    std::vector<float> right;
};

/// Records while `play` runs frames.
Heard Hear(FunctionRef<void()> play);

/// A steady sine tone.
ClipPtr Tone(float hz, double seconds);

float Loudness(std::span<const float> samples);  ///< Root mean square.
float Peak(std::span<const float> samples);
/// The largest difference between neighbours; a click shows as a large one.
float LargestJump(std::span<const float> samples);
/// The amplitude of that frequency.
float StrengthAt(std::span<const float> samples, float hz);
/// The samples from one time to another, in seconds.
std::span<const float> Between(std::span<const float> samples, double from, double to);
