#pragma once

#include "engine/scene/component.hpp"

class ParticleSystem;

/// Sparks where the car's body strikes something hard, as many as the blow deserves. It sits on the car's root, which
/// is told of every contact of the body.
class ImpactSparks final : public Component {
public:
    static constexpr float kLeastBlow = 4.0f;  ///< Metres a second into the obstacle.
    static constexpr float kFullBlow = 20.0f;

    /// Emits nothing by itself; it is moved to each contact and bursts there.
    Ref<ParticleSystem> sparks;

private:
    void OnCollisionEnter(const Collision& collision) override;
};
