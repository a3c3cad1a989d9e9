#include "game/vehicle/checkers/checker_for_cars.hpp"

#include "engine/physics/physics.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

constexpr float kHandHeight = 1.0f;  ///< Metres.
constexpr float kReach = 0.5f;

}  // namespace

void CheckerForCars::Update() {
    physics::OverlapSphere({GetTransform().Position() + kUp * kHandHeight, kReach}, inReach, {layer, Triggers::Ignore});
    // The last one decides, and that should be the nearest.
    inReach.Reverse();
    enterExitPlayer->targetVehicle = nullptr;
    for (const Ref<Collider>& collider : inReach) {
        const Ref<EnterableVehicle> vehicle = collider->BodyObject().Get<EnterableVehicle>();
        if (!vehicle) continue;
        enterExitPlayer->targetVehicle = vehicle;
        // Not while the driver is already at a wheel.
        ShowEnterButton.Raise(vehicle->Car().canEnter && !enterExitPlayer->inVehicle);
    }
    if (!enterExitPlayer->targetVehicle) ShowEnterButton.Raise(false);
}
