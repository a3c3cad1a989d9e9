/*
 * Records the mix while a test runs frames, and measures samples by loudness, peak, steepest step
 * and the strength of one frequency. Hear splits the interleaved stereo into the channels that the
 * measuring functions take as spans.
 */
#include "support/listening.hpp"

#include <complex>
#include <numbers>
#include <numeric>

namespace {

double AngleAt(float hz, size_t index) { return 2.0 * std::numbers::pi * hz * index / audio::kSampleRate; }

}  // namespace

Heard Hear(FunctionRef<void()> play) {
    audio::StartRecording();
    play();
    const std::vector<int16_t> stereo = audio::StopRecording();
    Heard heard;
    for (size_t i = 0; i < stereo.size(); ++i) (i % 2 == 0 ? heard.left : heard.right).push_back(stereo[i] / 32768.0f);
    return heard;
}

ClipPtr Tone(float hz, double seconds) {
    return std::make_shared<AudioClip>(seconds, [hz](std::span<float> out) {
        for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * std::sin(AngleAt(hz, i));
    });
}

float Loudness(std::span<const float> samples) {
    // The 0.0 makes the sum run in double, which keeps long recordings precise.
    return std::sqrt(std::inner_product(samples.data(), samples.data() + samples.size(), samples.data(), 0.0) /
                     samples.size());
}

float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
    return std::max(-*lowest, *highest);
}

float LargestJump(std::span<const float> samples) {
    std::vector<float> jumps(samples.size());
    std::adjacent_difference(samples.data(), samples.data() + samples.size(), jumps.data());
    // adjacent_difference puts the first sample itself in front, which is no jump, so it is left
    // out. At least two samples are needed.
    return Peak(std::span(jumps).subspan(1));
}

float StrengthAt(std::span<const float> samples, float hz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, AngleAt(hz, i)) * double{samples[i]};
    // Over whole periods a sine of amplitude A sums to A * n / 2, hence the factor 2: a Tone
    // measures 0.5.
    return 2.0 * std::abs(sum) / samples.size();
}

std::span<const float> Between(std::span<const float> samples, double from, double to) {
    // The end is cut first, so that from still counts from the start; from must lie within what is
    // left.
    return samples.first(std::min(samples.size(), audio::FramesIn(to))).subspan(audio::FramesIn(from));
}
