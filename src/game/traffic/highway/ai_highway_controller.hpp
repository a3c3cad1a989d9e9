#pragma once

#include "game/traffic/pools/ai_car_pool.hpp"

class HighWayAIManager;
class ISegment;

class IHighWayController {
public:
    virtual void Init(HighWayAIManager& manager) = 0;
    virtual void CheckInstantiatLogic() = 0;
    virtual void HandleRetarningCarsToThePool() = 0;
    virtual void HandleGetCarsFromPool() = 0;
    /// Places a car there as the city does, without a lane.
    virtual void CreatePathCars(Transform& carPosition) = 0;

protected:
    virtual ~IHighWayController() = default;
};

/// A pool of highway cars, on the object of the HighWayAIManager.
class AIHighWayControllerBase : public AICarPool, public IHighWayController {
public:
    void Init(HighWayAIManager& manager) override;
    void CheckInstantiatLogic() override {}
    void HandleRetarningCarsToThePool() override {}
    void HandleGetCarsFromPool() override {}
    void CreatePathCars(Transform& /*carPosition*/) override {}

protected:
    Ref<HighWayAIManager> m_Manager;
};

/// Puts cars on the highway's lanes at the lane's speed, and takes them back with their segment.
class AIHighwayController final : public AIHighWayControllerBase {
public:
    int carType = 0;  ///< The template of the car made last.
    Ref<Transform> carsAIParent;

    /// km/h by lane id: the outermost lane is the slowest.
    static int SetCarSpeed(int id);

    using AIHighWayControllerBase::CreatePathCars;
    /// One car at `carSpot` facing `look`, in lane `ID` of that side, with `carPosition` reserved for it.
    void CreatePathCars(Transform& carPosition, int ID, bool isRight, const Vec3& carSpot, const Transform& look);
    void CreatePathCars(Transform& carPosition) override;
    /// Takes back the cars whose lane is on that segment.
    void HandleRetarningCarsToThePool(ISegment& segment);
    using AIHighWayControllerBase::HandleRetarningCarsToThePool;

private:
    const List<Template>& Templates() const override;
    SpawnReservations& Reservations() override;
    Ref<ICarPathController> CreatCarForPool() override { return CreatPooledCars(); }
    Ref<ICarPathController> CreatPooledCars();
};
