#pragma once

#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"

class CarController;

/// A tail pipe of the car above it. It flames while the car boosts, and for a moment at a hard upshift or when the
/// throttle is closed at high revs; a few pops follow such a lift.
class CarExhaust final : public Component {
public:
    Event<> OnBoostSound;  ///< A flame has begun under boost.
    Event<> OnFlameSound;  ///< Any other has.
    Event<> OnPopSound;

    /// Active while it flames, unless particle effects are off. May be empty.
    Ref<SceneObject> flame;
    Ref<SceneObject> boostFlame;

    /// Adds one with both flames, which leave along the z axis of `pipe`.
    static CarExhaust& AddTo(SceneObject& pipe);

    bool IsFlaming() const { return flameLeft > 0.0f || isBoosting; }

private:
    void OnEnable() override;
    void Update() override;

    void Flame();

    Ref<CarController> car;
    Rng rng{1};
    float flameLeft = 0.0f;  ///< Seconds.
    float nextPopIn = 0.0f;
    int popsLeft = 0;
    bool isBoosting = false;
    bool wasUnderLoad = false;
};
