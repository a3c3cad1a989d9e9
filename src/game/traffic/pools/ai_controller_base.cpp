/*
 * Fills a free place with a pooled car: the place is reserved first, then the car is moved there,
 * and only then is its path calculated.
 */
#include "game/traffic/pools/ai_controller_base.hpp"

#include "game/traffic/ai_manager.hpp"

void AIControllerBase::Init(AIManager& manager) { m_Manager = manager; }

void AIControllerBase::CreatePathCars(Transform& carPosition) {
    if (Reservations().IsTaken(carPosition)) return;
    const Ref<ICarPathController> car = TakeFor(carPosition);
    if (!car) return;
    PlaceCar(car->GetSceneObject(), carPosition);
    car->CallculatePath();
}

void AIControllerBase::PlaceCar(SceneObject& car, const Transform& place) {
    car.GetTransform().SetPose(place.Position() + kUp * kSpawnHeight, {});
}
