#pragma once

#include "game/traffic/pools/ai_controller_base.hpp"

class ChaseEncounterDataType;
class ChaseEncounterInteractionPoint;

/// The pool of the police cars in a chase encounter.
class AIChasingController final : public AIControllerBase {
public:
    /// At a chase's start, with `activeCars` itself.
    static inline Event<const List<Ref<ICarPathController>>&> OnStartChasingListOfChasingCars;

    float stars = 0.0f;
    int poolCalculation = 0;  ///< The cap of a chase that asks for -1 cars.

    void CreatePathCars(Transform& carPosition) override;
    void OnPerparing(ChaseEncounterDataType& data, ChaseEncounterInteractionPoint& point);
    void ForcingAllCarsWhenEncounterStarts() { ReturnAll(); }
    void stratChasing();

private:
    void OnEnable() override;
    const List<Template>& Templates() const override;
    void PlaceCar(SceneObject& car, const Transform& place) override;
};
