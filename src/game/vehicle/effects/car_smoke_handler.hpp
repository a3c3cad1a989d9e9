#pragma once

#include "engine/scene/component.hpp"
#include "game/modes/highway/high_way_damage_controller.hpp"

class CarController;
class ParticleSystem;

/// The smoke and the fire of a damaged engine, which lean with the car's motion.
class CarSmokeHandler final : public Component {
public:
    using Status = HighWayDamageController::CarDamageStatus;

    /// Each on an object of its own, hidden while the car is whole.
    Ref<ParticleSystem> smoke;
    Ref<ParticleSystem> fireSmoke;
    float minSpeedToChangeVelocity = 20.0f;  ///< km/h for each metre a second of the particles.
    float maxParticleVelocity = 6.0f;        ///< Metres a second.

    void SmokeHandler(Status status);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    Ref<CarController> carRCC;
};
