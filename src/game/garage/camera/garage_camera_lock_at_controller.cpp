/*
 * Answers the garage's category and reset events by moving the camera and turning the spawner's
 * turntable. A category picks a fixed shot and a pivot on the car on show; tweens carry height and
 * z, while the aim changes at once. Without a pivot, and on a reset, the camera aims at the
 * turntable again with the offset that `Start` read, so `Start` has to run before either.
 */
#include "game/garage/camera/garage_camera_lock_at_controller.hpp"

#include "engine/render/camera.hpp"
#include "game/garage/body_kit/body_category_part_ui_button.hpp"
#include "game/garage/body_kit/car_view_controller.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"
#include "kits/camera_rig/virtual_camera.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/tween/transform_tweens.hpp"

void GarageCameraLockAtController::OnEnable() {
    Listen(MainMenu_PanelHandler::OnFirstLookAt, &GarageCameraLockAtController::HandleBodyPartSelected);
    Listen(BodyCategoryPartUIButton::OnSelectCategory, &GarageCameraLockAtController::HandleBodyPartSelected);
    Listen(MainMenu_PanelHandler::ResetCameraCar, &GarageCameraLockAtController::ResetCamera);
}

void GarageCameraLockAtController::Start() {
    garageCamera = Get<VirtualCamera>();
    // Read before a close shot can replace it with `kCloseFraming`; `HandleCameraLoockAt` puts
    // this value back.
    overallLookOffset = garageCamera->lookOffset;
}

GarageCameraLockAtController::Shot GarageCameraLockAtController::ShotOf(ShowBodyCategoryPart category) {
    switch (category) {
        case ShowBodyCategoryPart::FrontBumper: return {7.0f, 0.8f, -5.57f};
        case ShowBodyCategoryPart::RearBumper: return {180.0f, 0.8f, -5.0f};
        case ShowBodyCategoryPart::RocketBunny: return {40.0f, 0.5f, -5.4f};
        case ShowBodyCategoryPart::SideSkirts: return {84.0f, 1.0f, -6.54f};
        case ShowBodyCategoryPart::Spoiler: return {153.0f, 1.0f, -5.1f};
    }
    return kOverall;
}

void GarageCameraLockAtController::HandleBodyPartSelected(ShowBodyCategoryPart category) {
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    if (!spawner) return;
    // Looked up on each selection, because the spawner destroys the old car when it shows another.
    carPartPivets = spawner->garageCar ? spawner->garageCar->Owner().GetInChildren<CarPartPivets>() : nullptr;
    // Ends the moves still running, so that two tweens don't pull one axis to different places.
    m_tweenY.Complete();
    m_tweenZ.Complete();

    const Ref<SceneObject> pivot = carPartPivets ? carPartPivets->PivotOf(category) : nullptr;
    if (!pivot) {
        // Only the height and the aim go back here; no new move in z or turn of the turntable
        // starts.
        m_tweenY = tween::MoveY(GetTransform(), kOverall.height, kRiseTime);
        HandleCameraLoockAt(spawner->locationToSpawn);
        return;
    }
    const Shot shot = ShotOf(category);
    // The turn takes 0.5 s and the camera's moves 0.3 s and 0.2 s, so the part is still swinging
    // into place when the camera arrives. The rear bumper, for example, turns to 180 degrees and
    // is seen from y 0.8, z -5.
    spawner->RotateTheCarsLocationSpwan(shot.turntableAngle);
    m_tweenY = tween::MoveY(GetTransform(), shot.height, kRiseTime);
    m_tweenZ = tween::MoveZ(GetTransform(), shot.distance, kTrackTime);
    garageCamera->lookAt = pivot->GetTransform();
    garageCamera->lookOffset = kCloseFraming;
}

void GarageCameraLockAtController::ResetCamera() {
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    if (!spawner) return;
    spawner->RotateTheCarsLocationSpwan(kOverall.turntableAngle);
    m_tweenY = tween::MoveY(GetTransform(), kOverall.height, kRiseTime);
    m_tweenZ = tween::MoveZ(GetTransform(), kOverall.distance, kTrackTime);
    HandleCameraLoockAt(spawner->locationToSpawn);
}

void GarageCameraLockAtController::HandleCameraLoockAt(const Ref<Transform>& target) {
    garageCamera->lookAt = target;
    garageCamera->lookOffset = overallLookOffset;
}

// Tests against the view volume alone, so a point hidden behind a wall still counts as visible.
bool TestingFlare::IsVisible(const Camera& camera, const Vec3& target) { return camera.GetFrustum().Contains(target); }
