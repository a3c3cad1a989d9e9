#pragma once

#include "engine/scene/component.hpp"
#include "kits/car/driver_inputs.hpp"

/// How the on-screen controls steer. The numbers are kept in remote settings.
enum class TouchScheme { TouchScreen = 0, SteeringWheel = 2 };

struct GroundFriction {
    float forwardStiffness = 1.0f;
    float sidewaysStiffness = 1.0f;
    bool smokes = true;  ///< A sliding tyre smokes and leaves a mark.
};

/// What all cars share, for the length of the run.
struct CarSettings {
    enum Ground { kAsphalt, kGrass, kSand };

    static CarSettings& Get();

    bool noParticleEffects = false;
    bool noSkidMarks = false;
    TouchScheme touchScheme = TouchScheme::TouchScreen;
    /// Filled by the on-screen controls in every frame.
    DriverInputs onScreenInputs;
    /// The ground material table, by Ground.
    List<GroundFriction> frictions{{1.0f, 1.0f, true}, {0.5f, 0.45f, false}, {0.35f, 0.35f, false}};
};

/// Gives the colliders of its object another entry of the ground table than asphalt.
class GroundSurface final : public Component {
public:
    int groundIndex = CarSettings::kAsphalt;

    GroundSurface() = default;
    explicit GroundSurface(int index) : groundIndex(index) {}
};
