/*
 * Measures each frame how far the car has moved along z from its spawn point, and raises an event
 * when the whole-step count differs from the last one announced.
 */
#include "game/modes/highway/segment_spawner_handler.hpp"

#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/spawning/car_spawner.hpp"

void SegmentSpawnerHandler::OnEnable() {
    Listen(CarSpawner::OnSpawnFinished, &SegmentSpawnerHandler::HandleSpawnFinished);
    Listen(LongDistanceMode::OnModeReset, &SegmentSpawnerHandler::HandleModeReset);
}

void SegmentSpawnerHandler::HandleSpawnFinished(Transform& car) {
    playerCar = car;
    orgDistance = car.Position();
}

void SegmentSpawnerHandler::Update() {
    if (!playerCar) return;
    distanceFromOrg = playerCar->Position().z - orgDistance.z;
    distanceTest = distanceFromOrg / distanceForEachSpawn;
    // At 100 metres a step, 250 gives 2 and -50 gives 0.
    dis = static_cast<int>(std::trunc(distanceTest));
    if (dis > counter) {
        counter = dis;
        OnSpawnBack.Raise();
    } else if (dis < counter) {
        counter = dis;
        OnSpawnFront.Raise();
    }
}
