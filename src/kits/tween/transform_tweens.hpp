#pragma once

#include "engine/scene/transform.hpp"
#include "kits/tween/tween.hpp"

/// Tweens whose target is a transform. Durations are seconds, angles degrees.
namespace tween {

// In world space.
Tween Move(Ref<Transform> target, const Vec3& to, float duration);
Tween MoveX(Ref<Transform> target, float to, float duration);
Tween MoveY(Ref<Transform> target, float to, float duration);
Tween MoveZ(Ref<Transform> target, float to, float duration);
/// The shorter way round.
Tween Rotate(Ref<Transform> target, const Quat& to, float duration);

// In the parent's space.
Tween MoveLocal(Ref<Transform> target, const Vec3& to, float duration);
/// The shorter way round.
Tween RotateLocal(Ref<Transform> target, const Quat& to, float duration);
/// Turns by all of `angles` about its own axes, also by a full turn or more.
Tween Spin(Ref<Transform> target, const Vec3& angles, float duration);
Tween Scale(Ref<Transform> target, const Vec3& to, float duration);
Tween Scale(Ref<Transform> target, float to, float duration);

/// Kicks the scale by `punch`, and lets it swing back to where it began. `vibrato` is swings a second; `elasticity`,
/// from 0 to 1, is how far each return carries past the start.
Tween PunchScale(Ref<Transform> target, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Ref<Transform> target, const Vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

struct ShakeSettings {
    float duration = 0.5f;
    Vec3 strength{1.0f};       ///< Metres along each axis.
    int vibrato = 10;          ///< Swings a second.
    float randomness = 90.0f;  ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
    bool snapping = false;  ///< To whole units.
};

/// Shakes the local position. It adds to whatever else moves the target, so shakes that overlap leave no drift.
Tween ShakePosition(Ref<Transform> target, const ShakeSettings& settings);

}  // namespace tween
