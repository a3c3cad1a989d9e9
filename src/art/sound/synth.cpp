#include "art/sound/synth.hpp"

#include <numeric>
#include <utility>

namespace synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kClipPeak = 0.9f;    // Leaves room for the overshoot of resampling.
constexpr float kLowestHz = 24.0f;   // Anything lower only uses up headroom.
constexpr double kSettleTime = 0.2;  // Seconds that a loop's filters get before the part that is kept.
constexpr double kSeamTime = 0.08;   // Seconds over which a loop's end melts into its start.

void RemoveRumble(Samples out) {
    Filter filter(kLowestHz);
    for (float& sample : out) sample = filter.High(sample);
}

float Dot(Samples a, Samples b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0f); }

/// Fades `head` in over `overhang`. Like signals add up in amplitude and unlike ones in power, so the gains are scaled
/// by how alike the two are; otherwise a tone would swell at the seam, or a noise would dip.
void Blend(Samples head, Samples overhang) {
    const float energy = std::sqrt(Dot(head, head) * Dot(overhang, overhang));
    const float likeness = energy > 0.0f ? std::max(0.0f, Dot(head, overhang) / energy) : 1.0f;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(head.size());
        const float out = 1.0f - in;
        head[i] = (in * head[i] + out * overhang[i]) / std::sqrt(in * in + out * out + 2.0f * in * out * likeness);
    }
}

}  // namespace

Filter& Filter::Tune(float hz) {
    warp = std::tan(kPi * std::min(hz * kTick, 0.45f));
    scale = 1.0f / (1.0f + warp * (warp + damping));
    return *this;
}

Stereo Pan(float position) {
    const float angle = (position + 1.0f) * kPi / 4.0f;
    return {std::cos(angle), std::sin(angle)};
}

Reverb::Reverb(float decaySeconds) {
    // The lengths share no factor, so that the echoes never pile up into a pitch.
    for (const float length : {0.0233f, 0.0311f, 0.0379f, 0.0437f, 0.0533f, 0.0619f, 0.0731f, 0.0893f}) {
        paths.push_back({DelayLine(length), std::pow(0.001f, length / decaySeconds)});
    }
}

Stereo Reverb::Process(float input) {
    constexpr float kTrebleKept = 0.55f;
    constexpr float kFloor = 1e-12f;  // Keeps a dying tail out of the slow, denormal numbers.
    constexpr float kOutputGain = 0.35f;

    float sum = 0.0f;
    for (Path& path : paths) {
        path.dulled += kTrebleKept * (path.line.Read() * path.feedback - path.dulled);
        sum += path.dulled;
    }
    // A reflection about the diagonal mixes every line into every other and loses no energy.
    const float shared = 2.0f * sum / static_cast<float>(paths.size());
    Stereo out;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const float sign = i % 4 < 2 ? 1.0f : -1.0f;
        paths[i].line.Write(paths[i].dulled - shared + sign * input + kFloor);
        (i % 2 == 0 ? out.left : out.right) += kOutputGain * paths[i].dulled;
    }
    return out;
}

Samples Slice(Samples out, float start, float seconds) {
    const Samples rest = out.subspan(std::min(out.size(), audio::FramesIn(start)));
    return rest.first(std::min(rest.size(), audio::FramesIn(seconds)));
}

void FadeOut(Samples out, float seconds) {
    const std::size_t count = std::min(out.size(), audio::FramesIn(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

void Normalise(Samples out, float peak) {
    float loudest = 0.0f;
    for (const float sample : out) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0.0f) return;
    for (float& sample : out) sample *= peak / loudest;
}

void Saturate(Samples out, float drive) {
    Normalise(out, drive);
    for (float& sample : out) sample = std::tanh(sample);
}

void AddRoom(Samples out, float decaySeconds, float amount) {
    Reverb reverb(decaySeconds);
    for (float& sample : out) {
        const Stereo reflections = reverb.Process(sample);
        sample += amount * (reflections.left + reflections.right);
    }
}

ClipPtr OneShot(float seconds, AudioClip::Maker make) {
    return std::make_shared<AudioClip>(seconds, [seconds, make = std::move(make)](Samples out) {
        constexpr float kFadeShare = 0.15f;
        constexpr float kOnsetTime = 0.0005f;
        make(out);
        RemoveRumble(out);
        FadeOut(out, seconds * kFadeShare);
        const Samples onset = Slice(out, 0.0f, kOnsetTime);
        for (std::size_t i = 0; i < onset.size(); ++i) onset[i] *= Rise(static_cast<float>(i) * kTick, kOnsetTime);
        Normalise(out, kClipPeak);
    });
}

ClipPtr Loop(double seconds, AudioClip::Maker make) {
    return std::make_shared<AudioClip>(seconds, [make = std::move(make)](Samples out) {
        const std::size_t settle = audio::FramesIn(kSettleTime);
        const std::size_t seam = std::min(out.size(), audio::FramesIn(kSeamTime));
        std::vector<float> take(settle + out.size() + seam);
        make(take);
        RemoveRumble(take);
        const Samples kept = Samples(take).subspan(settle);
        Blend(kept.first(seam), kept.last(seam));
        std::ranges::copy(kept.first(out.size()), out.begin());
        Normalise(out, kClipPeak);
    });
}

}  // namespace synth
