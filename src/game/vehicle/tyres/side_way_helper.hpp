#pragma once

#include "engine/scene/component.hpp"

class CarController;
class RigidBody;

/// Steadies a drift: in each frame it turns the car's velocity a little towards its nose and against the steering.
class SideWayHelper final : public Component {
public:
    // Shares of the direction of travel, at rest and from 100 km/h.
    float minForwardHelpAmount = 0.01f;
    float maxForwardHelpAmount = 0.03f;
    float minRightHelpAmoutn = 0.01f;
    float maxRightHelpAmoutn = 0.03f;

private:
    void Start() override;
    void Update() override;

    Ref<CarController> curruntCarController;
    Ref<RigidBody> curruntRigidbody;
    float smoothedForwardHelper = 0.0f;
    float smoothedRightHelper = 0.0f;
};
