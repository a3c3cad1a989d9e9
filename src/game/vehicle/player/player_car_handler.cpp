/*
 * Freezes the car by taking one snapshot of its pose, motion and inputs at the pause, and writing
 * it back in each Update until Resume clears stopMoving. The component is listed with the pause
 * manager while it is enabled.
 */
#include "game/vehicle/player/player_car_handler.hpp"

#include "game/core/pause/pause_manager.hpp"
#include "kits/car/car_controller.hpp"

void PlayerCarHandler::Pause() {
    CarController& car = *rCC_Car;
    car.canControl = false;
    // Between a physics step and the next hold the car is not quite where it was paused.
    if (std::exchange(stopMoving, true)) return;

    tmpOldPos = GetTransform().Position();
    rotation = GetTransform().Rotation();
    velocity = car.rigid->Velocity();
    angularVelocity = car.rigid->AngularVelocity();
    oldSpeed = car.speed;
    throttleInput = car.throttleInput;
    brakeInput = car.brakeInput;
    handBreakInput = car.handbrakeInput;
    reverseInput = car.reverseInput;
    driverInputs = car.inputs;
    // Boost is left out of the copy, so the held inputs do not carry it through the pause.
    driverInputs.boostInput = 0.0f;
}

void PlayerCarHandler::Resume() {
    if (!rCC_Car) rCC_Car = Get<CarController>();
    rCC_Car->canControl = true;
    // Nothing is restored here, as the car drives on from what the last hold wrote.
    stopMoving = false;
}

void PlayerCarHandler::OnCreate() { rCC_Car = Get<CarController>(); }

void PlayerCarHandler::OnEnable() {
    if (const auto pauses = PauseManager::Instance()) pauses->AddingObject(this);
}

void PlayerCarHandler::OnDisable() {
    if (const auto pauses = PauseManager::Instance()) pauses->RemoveObject(this);
}

void PlayerCarHandler::Update() {
    if (!stopMoving) return;
    CarController& car = *rCC_Car;
    GetTransform().SetPose(tmpOldPos, rotation);
    // Written in each frame, because physics steps in between may change the motion.
    car.rigid->SetVelocity(velocity);
    car.rigid->SetAngularVelocity(angularVelocity);
    car.speed = oldSpeed;
    car.throttleInput = throttleInput;
    car.brakeInput = brakeInput;
    car.handbrakeInput = handBreakInput;
    car.reverseInput = reverseInput;
    car.inputs = driverInputs;
}
