/*
 * Animates a marker over a car and decides when it shows. The bob is a tween started once and left
 * to run, while the turn and the size are set in each frame.
 */
#include "game/vehicle/markers/car_pointer.hpp"

#include "engine/render/camera.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/tween/transform_tweens.hpp"

void CarPointer::Start() {
    // The height is read once, here: a marker that starts at 2 bobs between 2 and 2.5.
    tween::MoveY(GetTransform(), GetTransform().Position().y + posTo, posToDuration)
        .SetLoops(tween::kForever, tween::Loop::BackAndForth);
}

void CarPointer::Update() {
    constexpr float kTurnEachFrame = 0.5f;  ///< Degrees.
    GetTransform().SetRotation(GetTransform().Rotation() * FromYaw(kTurnEachFrame));
    const Ref<Camera> camera = Camera::Main();
    if (keepsItsSizeWithin <= 0.0f || !camera) return;
    constexpr float kSmallest = 0.3f;  ///< Of its size: close enough to touch, it still shows.
    const float distance = Distance(camera->GetTransform().Position(), GetTransform().Position());
    // With a limit of 20, a camera 10 metres away gives half size, and one at 2 metres gives the
    // floor of 0.3.
    GetTransform().SetLocalScale(Vec3(std::clamp(distance / keepsItsSizeWithin, kSmallest, 1.0f)));
}

void CarPointerToggle::Start() {
    marker->SetActive(true);
    car = Owner().GetInParents<CarController>();
}

void CarPointerToggle::Update() {
    const bool waiting = !DriverSeat::Get().activePlayerInCar && car && !car->gotParked;
    if (marker->IsActiveSelf() != waiting) marker->SetActive(waiting);
}
