#pragma once

#include "engine/scene/component.hpp"

/// The health of the player's car on the highway: one less for each damaging hit, until it is wrecked.
class HighWayDamageController final : public Component {
public:
    enum class CarDamageStatus { Mint, LightDamaged, MedDamaged, HighDamaged, ExtremelyDamaged, Destroyed };

    static inline Event<> OnLoseAllHealth;
    static inline Event<CarDamageStatus> OnCarSmoke;  ///< After each hit and each repair.

    int maxCarHealth = 10;
    int currentCarHealth = 10;
    float healthPercentage = 100.0f;  ///< As of the last hit.
    CarDamageStatus currentCarStatus = CarDamageStatus::Mint;

    void OnCarGotHit();
    /// Mends the car for the run to go on.
    void OnReplay();
    /// The status for that much health left, in percent; empty for exactly 25, which keeps the one before.
    static std::optional<CarDamageStatus> StatusAt(float percentage);

private:
    void OnCreate() override { currentCarHealth = maxCarHealth; }
    void OnEnable() override;
};
