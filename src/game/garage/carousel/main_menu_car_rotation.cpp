/*
 * Turns the menu's car in three ways: a fixed step on each frame while a flag is set, a tween to
 * the resting angle when the menu camera zooms, and a fixed step for each drag event. The drag
 * area measures a press while it forwards it, so that the release can be told from a click.
 */
#include "game/garage/carousel/main_menu_car_rotation.hpp"

#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"
#include "kits/tween/transform_tweens.hpp"

void MainMenuCarRotation::OnEnable() {
    Listen(MainMenu_MenuHandler::OnCameraZoomOut, &MainMenuCarRotation::StartRotate);
    Listen(MainMenu_MenuHandler::OnCameraZoomIn, &MainMenuCarRotation::StopRotate);
}

void MainMenuCarRotation::Start() {
    pos = GetTransform().Position();
    rotate = true;
    oldTransform = GetTransform();
}

void MainMenuCarRotation::Update() {
    if (!rotate) return;
    // The turn is 2 * atan(rotationValue) per frame, whatever the frame time: 0.01 gives about
    // 1.15 degrees. The step is longer than a unit quaternion, hence the normalize.
    const Quat step(1.0f, 0.0f, rotationValue, 0.0f);
    GetTransform().SetRotation(glm::normalize(GetTransform().Rotation() * step));
}

void MainMenuCarRotation::StartRotate() {
    rotate = true;
    tween::Rotate(GetTransform(), FromYaw(CarSpawnerGarageSelection::kRestingAngle),
                  CarSpawnerGarageSelection::kTurnTime);
}

void MainMenuCarRotation::StopRotate() {
    // Cleared so that Update adds no spin while the tween runs.
    rotate = false;
    tween::Rotate(GetTransform(), FromYaw(CarSpawnerGarageSelection::kRestingAngle),
                  CarSpawnerGarageSelection::kTurnTime);
}

void MainMenuCarRotation::OnDrag(const PointerEvent& event) {
    if (event.delta.x == 0.0f) return;
    GetTransform().Rotate(kUp * (event.delta.x < 0.0f ? rotatespeed : -rotatespeed));
}

void CarDragHandler::OnDrag(const PointerEvent& event) {
    // Adds up the path, not the distance from the start: 6 pixels right and 6 back make 12, which
    // is no longer a tap.
    accumilativeDrag += Length(event.delta);
    if (const Ref<MainMenuCarRotation> turntable = MainMenuCarRotation::Instance()) turntable->OnDrag(event);
}

void CarDragHandler::OnPointerClick(const PointerEvent&) {
    if (accumilativeDrag <= kTapTravel && OnClick) OnClick();
}
