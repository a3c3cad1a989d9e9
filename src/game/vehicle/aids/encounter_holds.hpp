#pragma once

#include "engine/scene/component.hpp"

class CarController;
class DamageCounter;
class EncounterDataTypeBase;

/// On the player's car: holds it still while an encounter's result is up.
class StopCarHandler final : public Component {
public:
    bool stopInput = false;  ///< The car is being held.

    void StopTheCar() { stopInput = true; }
    void ResetIt() { stopInput = false; }

private:
    void OnEnable() override;
    /// A physics step, since the driver's inputs are read before it and would undo a frame step's writes.
    void PhysicsUpdate() override;
};

/// On the player's car: two seconds without crash sounds and without counted hits, at its creation and whenever an
/// encounter is accepted, so that the jolt of being placed at the start is not held against the player.
class StopCrashingSound final : public Component {
public:
    static constexpr float kQuietTime = 2.0f;  ///< Seconds.

    Ref<CarController> rCC;
    Ref<DamageCounter> damageCounter;

    void EncounterGamePlayManager_OnEncounterStarts(Ref<EncounterDataTypeBase> encounter);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Quieten();
};
