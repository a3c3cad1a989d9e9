#pragma once

#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"

class CarController;

/// The base of the stunt detectors on a player's car. Each raises its own event with a stunt's raw score, and keeps
/// no score: the score system banks it. None of them looks at the game's state.
class CarsCollectorBase : public Component {
public:
    bool IsDrifting() const;
    float DriftingAngle() const;

protected:
    void Start() override;
    /// The player sits in this car. A car that stands empty scores nothing, as traffic goes by.
    bool IsDriven() const;
    /// Counts the step into the side that the car slides to, and clears the other side.
    void CountDriftSide(float deltaTime);
    /// Seconds on the side that the car slides to now.
    float TimeOnSide() const { return timeStayedLeft + timeStayedRight; }

    Ref<CarController> m_Car;
    float timeStayedLeft = 0.0f;
    float timeStayedRight = 0.0f;
};

/// A change of yaw, in degrees, taken the short way round.
float WrapYawChange(float change);

/// A box cast from a transform along its forward direction, against the other cars.
struct CarSweep {
    LayerMask cars{layers::kVehicle};
    Vec3 boxSize{1.0f, 0.5f, 1.0f};  ///< Half extents.
    float castDistance = 1.0f;       ///< Metres.

    /// Fills `hits`, trigger colliders as `triggers` says, never the own body.
    int Cast(const Transform& from, const RigidBody* own, List<RaycastHit>& hits, int maxCount,
             Triggers triggers) const;
};
