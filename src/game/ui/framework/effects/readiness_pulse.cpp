/*
 * Keeps one endless tween per pulse, built when first needed and then paused or played as
 * readiness changes. The handle outlives each call, so a paused loop is taken up again rather than
 * built twice.
 */
#include "game/ui/framework/effects/readiness_pulse.hpp"

#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kSwell = 0.1f;
constexpr float kWiggle = 3.0f;  ///< Degrees.

// Seconds.
constexpr float kSwellTime = 0.5f;
constexpr float kRestAfterSwell = 0.3f;
constexpr float kWiggleTime = 0.2f;
constexpr float kRestAfterWiggles = 0.5f;

Tween MakeLoop(Transform& button) {
    const auto wiggle = [&button](float degrees) {
        return tween::PunchRotation(button, kForward * degrees, kWiggleTime).SetEase(Ease::InOutSine);
    };
    // One round lasts 0.5 + 0.3 + 0.2 + 0.2 + 0.5 = 1.7 seconds.
    return tween::Sequence(button)
        .Append(tween::PunchScale(button, Vec3(kSwell), kSwellTime, 1).SetEase(Ease::InOutSine))
        .AppendInterval(kRestAfterSwell)
        .Append(wiggle(-kWiggle))
        .Append(wiggle(kWiggle))
        .AppendInterval(kRestAfterWiggles)
        .SetLoops(tween::kForever);
}

}  // namespace

void ReadinessPulse::Show(Transform& button, bool ready) {
    if (!ready) {
        loop.Pause();
        // A pause can fall in the middle of a swell, which would leave the button too large.
        button.SetLocalScale(Vec3(1.0f));
        return;
    }
    // Made anew if need be, since a click on the button kills its tweens.
    if (!loop) loop = MakeLoop(button);
    loop.Play();
}
