/*
 * Makes the tweens that move, turn and scale a transform. Plain ones pass a getter and a setter to
 * Property or To, which read the starting value at the first advance. Punches and shakes work out
 * a list of turning points when they are made, then hand Drive an apply step that looks up the
 * offset for the current progress. They also pass the number of swings, so that the ease shapes
 * each stretch between two turning points and not the whole.
 */
#include "kits/tween/transform_tweens.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"

#include <utility>
#include <vector>

namespace tween {
namespace {

/// Shakes only show, so they leave the game's own random numbers alone.
PerRun<Rng> shakeRandom;

/// The turning points of a punch or a shake; the first and the last are zero.
class Swings {
public:
    /// `turningPoint` gets its number from 0, and the share of the first swing's reach that is left by then.
    Swings(float duration, int vibrato, FunctionRef<Vec3(int, float)> turningPoint) {
        // At 10 swings a second for 0.5 seconds this gives 5 - 1 = 4 turning points with reaches
        // of 1, 0.75, 0.5 and 0.25. With the zeros at both ends that makes 5 swings. The minimum
        // of one keeps a very short duration from dividing by zero below.
        const int turns = std::max(TruncateToInt(static_cast<float>(vibrato) * duration) - 1, 1);
        offsets.emplace_back(0.0f);
        for (int i = 0; i < turns; ++i) {
            offsets.push_back(turningPoint(i, 1.0f - static_cast<float>(i) / static_cast<float>(turns)));
        }
        offsets.emplace_back(0.0f);
    }

    // Swings are the stretches between neighbouring offsets, hence one fewer than the offsets.
    int Count() const { return static_cast<int>(offsets.size()) - 1; }

    Vec3 At(float progress) const {
        const float along = progress * static_cast<float>(Count());
        // At progress 1 of 5 swings `along` is 5, which has no offset after it. The clamp picks
        // swing 4 with a share of 1, so the result is the closing zero.
        const int swing = Clamp(FloorToInt(along), 0, Count() - 1);
        return Blend(offsets[swing], offsets[swing + 1], along - static_cast<float>(swing));
    }

private:
    std::vector<Vec3> offsets;
};

Swings PunchSwings(const Vec3& punch, float duration, int vibrato, float elasticity) {
    const auto turningPoint = [&](int number, float reach) {
        // Even points go the way of the punch, odd ones to the other side. A punch of 1 with four
        // points and an elasticity of 0.5 visits 1, -0.375, 0.5 and -0.125. An elasticity of 0
        // makes the odd points zero, so it returns to rest without crossing it.
        return punch * (number % 2 == 0 ? reach : -reach * Clamp01(elasticity));
    };
    return {duration, vibrato, turningPoint};
}

Swings ShakeSwings(const ShakeSettings& settings) {
    Vec3 direction = shakeRandom->OnUnitSphere();
    // The constructor of Swings calls this for one point after another, and `direction` carries
    // over between calls. All random numbers are thus drawn when the tween is made, and a loop or
    // a restart repeats the same path.
    const auto turningPoint = [&](int, float reach) {
        const float stray = shakeRandom->Range(-settings.randomness, settings.randomness);
        // Each swing heads back against the last one, tilted by the stray angle. With a randomness
        // of 0 the shake stays on one line.
        direction = AngleAxis(stray, shakeRandom->OnUnitSphere()) * -direction;
        return direction * settings.strength * (settings.fadeOut ? reach : 1.0f);
    };
    return {settings.duration, settings.vibrato, turningPoint};
}

/// Leaves the other two axes to whoever else moves the target.
Tween MoveAlong(int axis, Ref<Transform> target, float to, float duration) {
    const auto get = [=] { return target->Position()[axis]; };
    const auto set = [=](float value) {
        // Read again at each write, because a position kept from an earlier frame would undo what
        // others did to the other axes.
        Vec3 position = target->Position();
        position[axis] = value;
        target->SetPosition(position);
    };
    return To(target, get, set, to, duration);
}

/// Turns the target away from the local rotation that it has at the first advance.
Tween TurnBy(Ref<Transform> target, float duration, int swings, std::function<Vec3(float)> anglesAt) {
    // Shared, since `begin` and `apply` are stored as separate functions and the one must see what
    // the other wrote.
    const auto rest = std::make_shared<Quat>();
    const auto begin = [=] { *rest = target->LocalRotation(); };
    const auto apply = [=, anglesAt = std::move(anglesAt)](float progress) {
        // Always computed from the rest rotation and not from the last frame's, so rounding errors
        // do not add up. The offset stands on the right, which turns about the target's own axes.
        target->SetLocalRotation(*rest * FromEuler(anglesAt(progress)));
    };
    return Drive(target, duration, begin, apply, swings);
}

}  // namespace

Tween Move(Ref<Transform> target, const Vec3& to, float duration) {
    return Property(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween MoveX(Ref<Transform> target, float to, float duration) { return MoveAlong(0, target, to, duration); }

Tween MoveY(Ref<Transform> target, float to, float duration) { return MoveAlong(1, target, to, duration); }

Tween MoveZ(Ref<Transform> target, float to, float duration) { return MoveAlong(2, target, to, duration); }

Tween Rotate(Ref<Transform> target, const Quat& to, float duration) {
    return Property(target, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween MoveLocal(Ref<Transform> target, const Vec3& to, float duration) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween RotateLocal(Ref<Transform> target, const Quat& to, float duration) {
    return Property(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween Spin(Ref<Transform> target, const Vec3& angles, float duration) {
    // The angles are scaled before they become a rotation. Blending between two rotations would
    // lose full turns, as 360 degrees ends where it starts; here progress 0.5 gives 180.
    return TurnBy(target, duration, 1, [angles](float progress) { return angles * progress; });
}

Tween Scale(Ref<Transform> target, const Vec3& to, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(Ref<Transform> target, float to, float duration) { return Scale(target, Vec3(to), duration); }

Tween PunchScale(Ref<Transform> target, const Vec3& punch, float duration, int vibrato, float elasticity) {
    const Swings swings = PunchSwings(punch, duration, vibrato, elasticity);
    const auto rest = std::make_shared<Vec3>();
    const auto begin = [=] { *rest = target->LocalScale(); };
    // The last offset is zero, so the scale ends on the one found at the first advance.
    const auto apply = [=](float progress) { target->SetLocalScale(*rest + swings.At(progress)); };
    return Drive(target, duration, begin, apply, swings.Count());
}

Tween PunchRotation(Ref<Transform> target, const Vec3& punch, float duration, int vibrato, float elasticity) {
    const Swings swings = PunchSwings(punch, duration, vibrato, elasticity);
    return TurnBy(target, duration, swings.Count(), [swings](float progress) { return swings.At(progress); });
}

Tween ShakePosition(Ref<Transform> target, const ShakeSettings& settings) {
    const Swings swings = ShakeSwings(settings);
    // `rest` and `written` live in the stored function and last from one advance to the next. Both
    // start at zero, so the first call takes the target's whole current position as rest, and no
    // `begin` is needed.
    const auto apply = [=, rest = Vec3(0.0f), written = Vec3(0.0f)](float progress) mutable {
        // Whatever differs from the last written position was moved by someone else and goes into
        // the rest. With a rest of 5 and 5.2 written, finding 6.2 makes the rest 6.
        rest += target->LocalPosition() - written;
        const Vec3 offset = swings.At(progress);
        // Snapping rounds the offset alone, so a rest position between whole units is kept.
        written = rest + (settings.snapping ? glm::round(offset) : offset);
        target->SetLocalPosition(written);
    };
    return Drive(target, settings.duration, nullptr, apply, swings.Count());
}

}  // namespace tween
