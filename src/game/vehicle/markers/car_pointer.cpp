#include "game/vehicle/markers/car_pointer.hpp"

#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/tween/transform_tweens.hpp"

void CarPointer::Start() {
    tween::MoveY(GetTransform(), GetTransform().Position().y + posTo, posToDuration)
        .SetLoops(tween::kForever, tween::Loop::BackAndForth);
}

void CarPointer::Update() {
    constexpr float kTurnEachFrame = 0.5f;  ///< Degrees.
    GetTransform().SetRotation(GetTransform().Rotation() * FromYaw(kTurnEachFrame));
}

void CarPointerToggle::Start() {
    marker->SetActive(true);
    car = Owner().GetInParents<CarController>();
}

void CarPointerToggle::Update() {
    const bool waiting = !DriverSeat::Get().activePlayerInCar && car && !car->gotParked;
    if (marker->IsActiveSelf() != waiting) marker->SetActive(waiting);
}
