#pragma once

#include "engine/scene/component.hpp"

/// The health of the player's car on the highway.
class HighWayDamageController final : public Component {
public:
    enum class CarDamageStatus { Mint, LightDamaged, MedDamaged, HighDamaged, ExtremelyDamaged, Destroyed };

    static inline Event<> OnLoseAllHealth;
    static inline Event<CarDamageStatus> OnCarSmoke;  ///< After each hit and each replay.
};
