#pragma once

#include "engine/scene/component.hpp"

class CarController;
class CarWheel;
class ParticleSystem;
class TrailRenderer;

/// The smoke and the mark of one scrubbing tyre, as far as the ground and CarSettings allow them.
class TyreEffects final : public Component {
public:
    Ref<CarWheel> wheel;
    Ref<ParticleSystem> smoke;
    Ref<TrailRenderer> mark;

    /// To the rear wheels, from the car's builder.
    static void AddTo(CarController& car);

private:
    void Update() override;
};
