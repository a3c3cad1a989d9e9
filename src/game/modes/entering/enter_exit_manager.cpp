/*
 * Swaps car and walker controls on the vehicle events, parks a car once it has been left, and ties
 * the exit button to the active car's speed. The button pair works apart from those events: a
 * trigger report shows the enter button, and pressing either one runs SetRiding, which moves the
 * character and flips model and buttons together.
 */
#include "game/modes/entering/enter_exit_manager.hpp"

#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kParkedHandbrake = 1'000'000.0f;

}  // namespace

void EnterExitManager::OnEnable() {
    Listen(EnterExitCharacter::OnVehicleEntered, [this] { ShowControls(true); });
    Listen(EnterExitCharacter::OnVehicleExited,
           [this](EnterExitCharacter&, EnterableVehicle& vehicle) { HandleExited(vehicle); });
}

void EnterExitManager::Start() {
    enterButton->SetActive(false);
    exitButton->SetActive(false);
}

void EnterExitManager::Update() {
    // Only an exact standstill shows the button, so a car creeping at 0.01 hides it. With no
    // active vehicle the button keeps its last state.
    if (const auto car = VehicleRegistry::Get().activePlayerVehicle) exitButton->SetActive(car->speed == 0.0f);
}

void EnterExitManager::HandleExited(EnterableVehicle& vehicle) {
    vehicle.Car().handbrakeInput = kParkedHandbrake;
    vehicle.Car().velocityAngle = 0.0f;
    ShowControls(false);
}

void EnterExitManager::ShowControls(bool ofCar) {
    carControlsCanvas->SetActive(ofCar);
    characterCancvas->SetActive(!ofCar);
}

void EnterExitManager::SetRiding(bool riding) {
    isPlayerRidingCar = riding;
    character->GetTransform().SetPosition(placeToExitPlayerTo->GetTransform().Position());
    characterModelToHideForNow->SetActive(!riding);
    enterButton->SetActive(!riding);
    exitButton->SetActive(riding);
}

void CheckPlayerInRangeToEnter::Report(const Collider& other, bool inRange) {
    if (other.Owner().tag == tags::kCharacter) enterExitManager->CharacterInRangeActiveButton(inRange);
}

void EnterExitUIHandler::Start() {
    enterButton->SetActive(false);
    exitButton->SetActive(false);
}
