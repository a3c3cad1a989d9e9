/*
 * Chains shakes without end: as one completes, it calls Shake again, which draws a new random
 * strength across two axes.
 */
#include "game/vehicle/camera/wiggle_camera.hpp"

#include "engine/core/random.hpp"
#include "kits/tween/transform_tweens.hpp"

void WiggleCamera::Shake() {
    const Vec3 strength(Random().InsideUnitCircle() * strangth, 0.0f);
    tween::ShakePosition(GetTransform(), {duration, strength, vibrato, randomness, fadeout, snapping})
        .SetEase(Ease::InOutCubic)
        .OnComplete(this, &WiggleCamera::Shake);
}
