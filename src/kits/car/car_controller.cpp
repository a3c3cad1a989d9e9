/*
 * Connects a car's engine switch, gearbox, crash sounds and inputs to CarDynamics, which moves it,
 * and PlayerDriver, which handles the player's controls. ReadInputs settles the inputs that
 * Simulate's step then obeys. The car is in the VehicleRegistry from its creation to its
 * destruction.
 */
#include "kits/car/car_controller.hpp"

#include "engine/physics/collision.hpp"
#include "kits/car/car_dynamics_internal.hpp"
#include "kits/car/player_driver_internal.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/sound/sound.hpp"

namespace {

constexpr float kStartDelay = 0.4f;  ///< Seconds.
constexpr float kHeldHandbrake = 1000.0f;

constexpr float kQuietestCrash = 1.0f;  ///< Metres a second into the obstacle.
constexpr float kHardestBump = 6.0f;
constexpr float kLoudestCrash = 25.0f;  ///< A head-on at 90 km/h.
constexpr float kLeastCrashVolume = 0.2f;
constexpr float kCrashSoundGap = 0.15f;  ///< Seconds.

}  // namespace

CarController::CarController()
    : dynamics(std::make_unique<CarDynamics>(*this)), driver(std::make_unique<PlayerDriver>(*this)) {}

CarController::~CarController() = default;

void CarController::StartEngine() {
    // A start that is still pending counts too, so a second call neither adds another nor raises
    // the event again.
    if (engineRunning || HasPendingCall(&CarController::StartEngineAtOnce)) return;
    CallLater(kStartDelay, &CarController::StartEngineAtOnce);
    OnStartEngineAction.Raise();
}

void CarController::StartEngineAtOnce() {
    engineRunning = true;
    engineRPM = std::max(engineRPM, minEngineRPM);
}

void CarController::StopEngine() {
    // Otherwise a start asked for less than 0.4 seconds ago would still switch the engine on.
    CancelCalls(&CarController::StartEngineAtOnce);
    engineRunning = false;
}

void CarController::InitGears() { dynamics->drivetrain.InitGears(); }

void CarController::ChangeGear(int gear) { dynamics->drivetrain.ChangeGear(gear); }

void CarController::PlaceAtRest(const Vec3& position, const Quat& rotation) {
    GetTransform().SetPose(position, rotation);
    rigid->Stop();
    for (const Ref<CarWheel>& wheel : allWheelColliders) wheel->wheelCollider.rpm = 0.0f;
    dynamics->Reset();
}

void CarController::OnCollisionEnter(const Collision& collision) {
    // Only the speed along the normal counts, so scraping along a wall is quieter than driving
    // into it.
    const float impact = std::abs(Dot(collision.relativeVelocity, collision.normal));
    if (!startTheCrushingSound || impact < kQuietestCrash || Time::Now() < nextCrashSoundTime) return;
    nextCrashSoundTime = Time::Now() + kCrashSoundGap;
    // At 13 metres a second the impact is half-way from 1 to 25, so the volume is 0.2 + 0.8 * 0.5
    // = 0.6.
    const float volume = Lerp(kLeastCrashVolume, 1.0f, InverseLerp(kQuietestCrash, kLoudestCrash, impact));
    sound::PlayOneShot(impact > kHardestBump ? crashSound : bumpSound, collision.point, volume);
}

void CarController::OnCreate() {
    InitGears();
    VehicleRegistry::Get().Add(*this);
}

void CarController::OnEnable() { dynamics->Reset(); }

void CarController::Update() {
    if (timerForTheCrushingSound > 0.0f) timerForTheCrushingSound -= Time::Delta();
    // Crashes stay silent until the timer runs out, by default for the first 2 seconds.
    if (timerForTheCrushingSound <= 0.0f) startTheCrushingSound = true;
}

void CarController::OnDestroy() { VehicleRegistry::Get().Remove(*this); }

void CarController::ReadInputs() {
    if (!externalController) {
        if (canControl && VehicleRegistry::Get().activePlayerVehicle == this) {
            driver->Drive(Time::Delta());
        } else {
            driver->LetGo();
        }
    }
    // Comes last so that it overrides the player and a bot alike.
    if (!move) handbrakeInput = kHeldHandbrake;
}

void CarController::Simulate() { dynamics->Step(Time::Delta()); }
