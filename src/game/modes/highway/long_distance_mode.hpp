#pragma once

#include "game/modes/mode_base.hpp"

class CarController;
class CarWheel;

/// The endless highway. It makes the player's car stronger, and tunes the car, its tyres and the camera by speed: the
/// faster the car goes, the steadier it holds its line.
class LongDistanceMode final : public WithModeEvents<LongDistanceMode, ModeBase> {
public:
    Ref<CarController> carController;
    /// Where the two steer-helper fades start. Both are the car's linear strength as it was set up.
    float originalSteerHelperLinearVelStrength = 0.0f;
    float originalSteerHelperAngularVelStrength = 0.0f;
    List<Ref<CarWheel>> allPlayerWheelColliders;

    void SetPlayer(Ref<Transform> value) override;
    void HandleCarAttributesAdd();
    /// 0 at rest (or nearly) to 1 at the car's top speed, by the square root of the share of it.
    static float SpeedFactor(float speed, float maxSpeed);

private:
    void OnDisable() override { attributesHeard = false; }
    void Update() override;

    void HandlePlayerEnterTheGame();

    bool attributesHeard = false;
};
