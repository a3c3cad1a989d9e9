#pragma once

#include "engine/scene/component.hpp"

class CarController;
class CarUpgradesScriptableObjects;

/// Gives the player's car, as it starts, the stats of its table with the parts that were bought for the selected car.
class CarsAttributesController final : public Component {
public:
    static inline Event<> OnAttributesAdded;

    Ref<CarUpgradesScriptableObjects> carUpgrades;  ///< GameManager's default table when empty.

    float CarSpeed = 0.0f;       ///< km/h.
    float CarPower = 0.0f;       ///< Newton metres.
    float RPMAtPower = 5000.0f;  ///< Never worked out anew.
    // Ratings, which change nothing on the road.
    float CarAccleration = 0.0f;
    float CarHandling = 0.0f;

    void CalculateCarAttributes();
    /// Also notes in the save record that the player has driven.
    void HandleApplyingCarData();

private:
    void OnCreate() override;
    void Start() override;

    Ref<CarController> m_carController;
};
