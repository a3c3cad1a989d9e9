#pragma once

#include "engine/scene/component.hpp"

class CarController;
class ICarPathController;

/// On the player's car: tells a chase whether the police are near enough to make the arrest.
class CopsChecker final : public Component {
public:
    using Cars = List<Ref<ICarPathController>>;

    Event<bool> OnNearCops;  ///< In every frame.

    float distanceToGetCaught = 9.0f;  ///< Metres, from middle to middle.

    /// The list is read live, in place of the traffic's police, until StopEncounterPolice.
    void OnSetListOfChasingCars(const Cars& cars) { encounterPolice = &cars; }
    void StopEncounterPolice() { encounterPolice = nullptr; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    const Cars& ChasingCars() const;

    Ref<CarController> car;
    const Cars* encounterPolice = nullptr;  ///< A pool's, which lasts as long as the scene.
};
