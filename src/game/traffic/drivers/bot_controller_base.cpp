/*
 * Runs the fixed cycle of a path-following driver and freezes its car during a pause. Pause takes
 * control away, which stops the physics step, and stores the car's state; Update then writes that
 * state back in every frame until Resume. Enabling takes the car over, clears old state and starts
 * driving after a short delay.
 */
#include "game/traffic/drivers/bot_controller_base.hpp"

#include "game/core/pause/pause_manager.hpp"

void BotControllerBase::Pause() {
    CarController& car = *carController;
    car.canControl = false;
    stopMoving = true;
    // The pedals are kept in the driver's own inputs, which no step changes while control is off;
    // the rest goes into held.
    throttleInput = car.throttleInput;
    brakeInput = car.brakeInput;
    held = {.position = GetTransform().Position(),
            .rotation = GetTransform().Rotation(),
            .velocity = car.rigid->Velocity(),
            .angularVelocity = car.rigid->AngularVelocity(),
            .speed = car.speed,
            .handbrake = car.handbrakeInput,
            .reverse = car.reverseInput,
            .inputs = car.inputs};
}

void BotControllerBase::Resume() {
    carController->canControl = true;
    stopMoving = false;
}

void BotControllerBase::OnEnable() {
    // Comes first, because Resume and ForgetBeingStuck both use the carController that it finds.
    TakeTheWheel();
    // A car that was pooled during a pause has missed the resume.
    Resume();
    // Nor does it go on backing out of wherever it was when it was last switched off.
    ForgetBeingStuck();
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->AddingObject(this);
    StartRoutine(StartBotRunning());
}

void BotControllerBase::OnDisable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->RemoveObject(this);
}

void BotControllerBase::PhysicsUpdate() {
    if (!HasControl() || !IsBotEunning) return;
    LookAround();
    // On false the car keeps the inputs it was last fed.
    if (!Navigation()) return;
    FeedingSysytem();
    HandleCarWheelsFriction();
}

void BotControllerBase::Update() {
    if (!stopMoving) return;
    CarController& car = *carController;
    GetTransform().SetPose(held.position, held.rotation);
    car.rigid->SetVelocity(held.velocity);
    car.rigid->SetAngularVelocity(held.angularVelocity);
    car.speed = held.speed;
    car.throttleInput = throttleInput;
    car.brakeInput = brakeInput;
    car.handbrakeInput = held.handbrake;
    car.reverseInput = held.reverse;
    car.inputs = held.inputs;
}

Routine BotControllerBase::StartBotRunning() {
    constexpr float kSettlingTime = 0.3f;
    co_await Seconds(kSettlingTime);
    // The place is found before driving is allowed, so the first driven step already has it.
    FindPlaceOnPath();
    IsBotEunning = true;
}
