/*
 * Keeps the list of cars and runs them: Simulate before the physics solve, ReadInputs after
 * physics. It also remembers the player's car and raises an event when another takes its place.
 */
#include "kits/car/vehicle_registry.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"
#include "kits/car/car_controller.hpp"

VehicleRegistry& VehicleRegistry::Get() {
    static PerRun<VehicleRegistry> registry;
    return *registry;
}

VehicleRegistry::VehicleRegistry() {
    OnFramePhase(FramePhase::BeforeSolve, [this] { ForEachRunningCar(&CarController::Simulate); });
    // Read any earlier, the controls would undo what components wrote over them in the last frame's steps.
    OnFramePhase(FramePhase::AfterPhysics, [this] {
        // Set before the announcement, so that listeners find this frame's camera.
        activeMainCamera = Camera::Main();
        AnnounceChange();
        ForEachRunningCar(&CarController::ReadInputs);
    });
}

void VehicleRegistry::RegisterPlayer(CarController& car) {
    activePlayerVehicle = car;
    AnnounceChange();
}

void VehicleRegistry::Add(CarController& car) {
    // A car listed twice would be simulated twice a step.
    if (!allVehicles.Contains(car)) allVehicles.Add(car);
}

void VehicleRegistry::Remove(CarController& car) {
    allVehicles.RemoveIf([&car](const Ref<CarController>& other) { return other.Get() == &car; });
}

void VehicleRegistry::AnnounceChange() {
    // Losing the car is remembered but not announced, so registering the same one again afterwards
    // raises the event.
    if (std::exchange(announced, activePlayerVehicle) != activePlayerVehicle && activePlayerVehicle) {
        OnVehicleChanged.Raise();
    }
}

void VehicleRegistry::ForEachRunningCar(void (CarController::*step)()) {
    for (const Ref<CarController>& entry : allVehicles) {
        CarController* const car = entry.Get();
        if (car != nullptr && car->IsActiveAndEnabled()) Guard(car, [&] { (car->*step)(); });
    }
}
