/*
 * Clamps the reverse pedal, bobs and turns a car's marker, and shows or hides that marker by the
 * driver's and the car's state.
 */
#include "game/vehicle/aids/car_pointer.hpp"

#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/tween/transform_tweens.hpp"

void ReverseTest::Update() {
    float& reverse = CarSettings::Get().onScreenInputs.reverseInput;
    reverse = std::clamp(reverse, 0.0f, 1.0f);
}

void CarPointer::Start() {
    tween::MoveY(&GetTransform(), posTo, posToDuration).SetLoops(tween::kForever, tween::Loop::BackAndForth);
}

void CarPointer::Update() {
    // A turn each frame, so that it spins with the frame rate.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * FromYaw(0.5f));
}

void CarPointerToggle::Start() {
    if (pointer) pointer->SetActive(true);
    // Climbs from this object through its parents to the nearest car; one assigned beforehand is
    // kept.
    for (Ref<Transform> at = &GetTransform(); at && !car; at = at->Parent()) car = at->Owner().Get<CarController>();
}

void CarPointerToggle::Update() {
    if (!pointer) return;
    // With no car found, only the driver's being on foot decides.
    pointer->SetActive(!DriverSeat::Get().activePlayerInCar && !(car && car->gotParked));
}
