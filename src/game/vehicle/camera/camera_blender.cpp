/*
 * Films three cut-scenes and hands the view back to the game after each. A handler calls `Show`,
 * which turns the rig on and notes the frame, and then moves a camera or plays a list; `Finish`
 * counts the sequence as seen and sets the shared timer for the next one, and `Cut` switches the
 * rig off. `StartBlending` has to arm all this first. The opening runs from `Update`, while the
 * other two are driven by the events of their mission steps.
 */
#include "game/vehicle/camera/camera_blender.hpp"

#include "engine/render/camera.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/missions/commands.hpp"
#include "game/modes/modes.hpp"
#include "kits/camera_rig/virtual_camera.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kPathEnd = 3.0f;
constexpr float kNearFieldOfView = 40.0f;
constexpr float kFarFieldOfView = 60.0f;
constexpr Vec3 kFromCarAngles{20.0f, 90.0f, 0.0f};
constexpr Vec3 kToCarAngles{10.0f, 180.0f, 0.0f};
constexpr float kEaseRate = 0.8f;  ///< Per second.

// Game seconds.
constexpr float kOpeningHold = 1.0f;
constexpr float kDollyTime = 6.0f;
constexpr float kParkingHold = 3.0f;

/// km/h: faster than a car that only settles on its springs after the player gets in.
constexpr float kDrivingPace = 5.0f;

/// Whether the player is driving a car off: a shot that went on filming the street would leave him steering blind.
bool PlayerDrivesOff() {
    // The size of the speed counts, so reversing at 6 km/h is driving off too; without an active
    // car the answer is no.
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    return car && std::abs(car->speed) > kDrivingPace;
}

}  // namespace

void DollyCameraMover::PrepareFromCar() const {
    currentCamera->pathPosition = kPathEnd;
    currentCamera->fieldOfView = kNearFieldOfView;
    GetTransform().SetEulerAngles(startAngles);
}

void DollyCameraMover::PrepareToCar() const {
    currentCamera->pathPosition = 0.0f;
    currentCamera->fieldOfView = kFarFieldOfView;
    GetTransform().SetEulerAngles(startAngles);
}

// Along the track each half stops at its end, rather than one frame's step beyond it.
void DollyCameraMover::MoveFromCar() const {
    // The path runs at one point a second, so it is done after three seconds of the move's six;
    // the turn and the zoom ease on for the rest.
    currentCamera->pathPosition = MoveTowards(currentCamera->pathPosition, 0.0f, Time::Delta());
    EaseTowards(kFromCarAngles, kFarFieldOfView);
}

void DollyCameraMover::MoveToCar() const {
    currentCamera->pathPosition = MoveTowards(currentCamera->pathPosition, kPathEnd, Time::Delta());
    EaseTowards(kToCarAngles, kNearFieldOfView);
}

void DollyCameraMover::EaseTowards(const Vec3& angles, float fieldOfView) const {
    // A share of what is left, so the move slows as it nears its target: at 0.02 s a frame it is
    // 0.016, and the first step from 40 towards 60 adds 0.32.
    const float share = kEaseRate * Time::Delta();
    GetTransform().SetRotation(Slerp(GetTransform().Rotation(), FromEuler(angles), share));
    currentCamera->fieldOfView = Lerp(currentCamera->fieldOfView, fieldOfView, share);
}

void CameraBlender::StartBlending() {
    // Not `Finish`: a sequence broken off by a new start or a reset does not count as seen.
    Cut();
    // Decided once per start. The flag stays set when the way to the car park is marked as seen,
    // and so the way back can still play in the same run.
    isArmed =
        LevelsManager::Instance()->GetCurrentLevel().startBlending && !SaveDataManager::SaveData().firstLevelTimeExp;
    startTheBlending = isArmed;
    if (!isArmed) return;

    timerToSwitch = kOpeningHold;
    timerForDolly = kDollyTime;
    OnParkingFinished = false;
    dollyCameraFromCar->PrepareFromCar();
    dollyCameraToCar->PrepareToCar();
}

void CameraBlender::OnEnable() {
    Listen(QuaystrideMode::OnModeStart, &CameraBlender::StartBlending);
    Listen(QuaystrideMode::OnModeReset, &CameraBlender::StartBlending);
    Listen(DriveCarToParkPlaceCommand::CameraBlendGettingInCar, &CameraBlender::HandleGettingInCar);
    Listen(GoToBackOfTheHotelCommand::CameraBlendGoToBackOfHotel, &CameraBlender::HandleGoingBack);
}

void CameraBlender::Update() {
    if (startTheBlending && !SaveDataManager::SaveData().firstLevelTimeExp) {
        Show(Sequence::Opening);
        if (PlayerDrivesOff()) {
            Finish();
            return;
        }
        ShowPlayerUI.Raise(false);
        PlayList(*onStart, *onStartCamera);
    } else if (Time::Delta() == 0.0f) {
        // While game time stands still the mark moves along with the frames, so that a pause is
        // not taken for a missed step.
        lastShownFrame = Time::FrameCount();
    } else if (Time::FrameCount() > lastShownFrame + 1) {
        // A mission step calls in every frame, so one that has missed a whole frame is over.
        Finish();
    }
}

void CameraBlender::HandleGettingInCar() {
    if (!isArmed || onGetInCarFinished || SaveDataManager::SaveData().firstLevelTimeExp) return;
    // Comes before the driving test because `Finish` does nothing without a running sequence, and
    // the shot would then not be marked as seen.
    Show(Sequence::GetInCar);
    // The way to the car park is shown to a player who waits for it; one who drives off has found it.
    if (PlayerDrivesOff()) {
        Finish();
        return;
    }

    // `timerToSwitch` times the move from the car and `timerForDolly` the move to it, six seconds
    // each once the opening has finished.
    const bool isLeaving = timerToSwitch > 0.0f;
    dollyCameraFromCar->Owner().SetActive(isLeaving);
    dollyCameraToCar->Owner().SetActive(!isLeaving);
    if (isLeaving) {
        timerToSwitch -= Time::Delta();
        dollyCameraFromCar->MoveFromCar();
    } else if (timerForDolly >= 0.0f) {
        timerForDolly -= Time::Delta();
        dollyCameraToCar->MoveToCar();
    } else {
        Finish();
    }
}

void CameraBlender::HandleGoingBack() {
    if (!isArmed || OnParkingFinished || SaveDataManager::SaveData().firstTimeTwoCars) return;
    Show(Sequence::Parking);
    PlayList(*onParking, *onParkingCamera);
}

void CameraBlender::Show(Sequence sequence) {
    if (running != sequence) Finish();
    running = sequence;
    // Last shown in frame 100, a sequence still stands in 101, where its step may come after
    // `Update`, and ends in 102.
    lastShownFrame = Time::FrameCount();
    cameraSceneStarted = true;
    IsCamerasMoving.Raise(true);
    cinema->Owner().SetActive(true);
    camerasExplainPanel->SetActive(true);
}

void CameraBlender::PlayList(BlendListCamera& list, const VirtualCamera& lastCamera) {
    list.Owner().SetActive(true);
    if (list.LiveChild().Get() != &lastCamera) return;
    if (timerToSwitch > 0.0f) {
        timerToSwitch -= Time::Delta();
    } else {
        Finish();
    }
}

void CameraBlender::Finish() {
    switch (running) {
        case Sequence::None: return;
        // Each case sets the timer for the sequence that follows, not for the one that ends.
        case Sequence::Opening: timerToSwitch = kDollyTime; break;
        case Sequence::GetInCar:
            timerToSwitch = kParkingHold;
            onGetInCarFinished = true;
            SaveDataManager::SaveData().firstLevelTimeExp = true;
            break;
        case Sequence::Parking:
            timerToSwitch = kOpeningHold;
            OnParkingFinished = true;
            SaveDataManager::SaveData().firstTimeTwoCars = true;
            break;
    }
    startTheBlending = false;
    Cut();
}

void CameraBlender::Cut() {
    // Cleared before the events go out, so that a `Cut` or `Finish` called from a handler returns
    // at once.
    const Sequence ended = std::exchange(running, Sequence::None);
    if (ended == Sequence::None) return;

    const std::initializer_list<Ref<Component>> rig{onStart, onParking, dollyCameraFromCar, dollyCameraToCar, cinema};
    for (const Ref<Component>& part : rig) part->Owner().SetActive(false);
    camerasExplainPanel->SetActive(false);
    cameraSceneStarted = false;
    IsCamerasMoving.Raise(false);
    // The other two sequences never hid the player's UI, so they leave it alone.
    if (ended == Sequence::Opening) ShowPlayerUI.Raise(true);
}
