#pragma once

#include "game/traffic/pools/ai_car_pool.hpp"

class AIManager;

class IAIController {
public:
    virtual void Init(AIManager& manager) = 0;
    /// Takes back the cars that are due.
    virtual void HandleRetarningCarsToThePool() = 0;
    /// Places one car there, unless the place is taken or the pool has none to give.
    virtual void CreatePathCars(Transform& carPosition) = 0;

protected:
    virtual ~IAIController() = default;
};

/// One of the city's pools, on the object of the AIManager. It makes no car before Init.
class AIControllerBase : public AICarPool, public IAIController {
public:
    void Init(AIManager& manager) override;
    void HandleRetarningCarsToThePool() override { ReturnAll(); }
    void CreatePathCars(Transform& carPosition) override;

protected:
    SpawnReservations& Reservations() override { return closedRods; }
    Ref<ICarPathController> callPool() override { return m_Manager ? AICarPool::callPool() : nullptr; }
    virtual void PlaceCar(SceneObject& car, const Transform& place);

    Ref<AIManager> m_Manager;

private:
    SpawnReservations closedRods;
};
