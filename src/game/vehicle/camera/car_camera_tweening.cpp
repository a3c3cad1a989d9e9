/*
 * Moves the DrivingCamera's fields towards the boost's settings while the car boosts, and back
 * afterwards. Start records the usual values, Widen shifts the fields a little at a time, and
 * HandleNitroStop tweens them back to what Start recorded. The shakes act on this component's own
 * transform instead, so they do not write to the fields that Widen and the return tweens change.
 */
#include "game/vehicle/camera/car_camera_tweening.hpp"

#include "game/core/state/player_manager.hpp"
#include "game/ui/hud/results/watch_ad_elements.hpp"
#include "game/ui/menus/reveals/tier_content_controllers.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kLeastBoost = 0.8f;
constexpr float kShakingFov = 70.0f;  ///< Degrees.

// Shares of the gap that close in a second.
constexpr float kFovRate = 0.5f;
constexpr float kDistanceRate = 1.0f;
constexpr float kHeightRate = 4.0f;

constexpr float kReturnTime = 2.0f;  ///< Seconds.
constexpr float kHeightReturnTime = 1.0f;

constexpr tween::ShakeSettings kTremor{.duration = 0.5f, .strength = Vec3(0.07f), .vibrato = 50, .randomness = 30.0f};
constexpr tween::ShakeSettings kQuake{.duration = 0.5f, .strength = Vec3(0.8f), .vibrato = 70, .randomness = 40.0f};

}  // namespace

void CarCameraTweening::OnEnable() {
    Listen(DamageCounter::onCarHits, [this] {
        tween::ShakePosition(GetTransform(), {duration, Vec3(strength), vibrato, randomness});
    });
    Listen(NexTierUiController::OnCameraShake, [this] { tween::ShakePosition(GetTransform(), kQuake); });
    for (Event<>* arrival :
         {&EndResultWatchAdUIElement::OnAdsButtonFinishedMoving, &DriftWatchAdUIElement::OnAdsButtonFinishedMoving,
          &ChaseWatchAdUIElement::OnAdsButtonFinishedMoving, &CameraWatchAdUIElement::OnAdsButtonFinishedMoving,
          &RaceWatchAdUIElement::OnAdsButtonFinishedMoving, &CheckPointWatchAdUIElement::OnAdsButtonFinishedMoving}) {
        Listen(*arrival, [this] { tween::ShakePosition(GetTransform(), kTremor); });
    }
    Listen(PlayerManager::OnCarSpawned, [this] { rCC_Car = PlayerManager::Instance()->currentPlayerCar; });
    Listen(Nitro::onNitroStart, &CarCameraTweening::HandleNitroStart);
    Listen(Nitro::onNitroStop, &CarCameraTweening::HandleNitroStop);
}

void CarCameraTweening::Start() {
    rCC_Camera = Owner().GetInParents<DrivingCamera>();
    // These must be the values without a boost, because HandleNitroStop returns the rig to them.
    orignalMinFov = rCC_Camera->TPSMinimumFOV;
    origanlMaxFov = rCC_Camera->TPSMaximumFOV;
    originalDest = rCC_Camera->TPSDistance;
    originalHieght = rCC_Camera->TPSHeight;
}

void CarCameraTweening::HandleNitroStart() {
    // The way back from the last boost would hold the view narrow for the first seconds of this one.
    tween::KillAll(rCC_Camera);
    Widen();
}

void CarCameraTweening::HandleNitroStop() {
    DrivingCamera& rig = *rCC_Camera;
    // The return takes the same time however far the boost had got, so a short boost comes back
    // more slowly.
    tween::Field(rig, rig.TPSDistance, originalDest, kReturnTime);
    tween::Field(rig, rig.TPSMaximumFOV, origanlMaxFov, kReturnTime);
    tween::Field(rig, rig.TPSMinimumFOV, orignalMinFov, kReturnTime);
    tween::Field(rig, rig.TPSHeight, originalHieght, kHeightReturnTime);
    m_ShakeTweener.Pause();
}

void CarCameraTweening::Widen() {
    // Covers a car that was there before OnEnable began to listen for spawns.
    if (!rCC_Car) rCC_Car = PlayerManager::Instance()->currentPlayerCar;
    if (!rCC_Car || rCC_Car->boostInput < kLeastBoost) return;

    DrivingCamera& rig = *rCC_Camera;
    // Each call closes a share of the gap that is left, so the steps shrink as the goal nears. At
    // 60 frames a second the share is 0.5 / 60: a field at 60 on its way to 80 first moves by
    // about 0.17.
    rig.TPSMinimumFOV = Lerp(rig.TPSMinimumFOV, minNitroFov, Time::Delta() * kFovRate);
    rig.TPSMaximumFOV = Lerp(rig.TPSMaximumFOV, maxNitroFov, Time::Delta() * kFovRate);
    rig.TPSDistance = Lerp(rig.TPSDistance, maxDest, Time::Delta() * kDistanceRate);
    rig.TPSHeight = Lerp(rig.TPSHeight, maxHieght, Time::Delta() * kHeightRate);
    // A view that starts at 60 and heads for 80 gets past this after about 1.4 seconds, so a
    // shorter boost does not shake.
    if (rig.TPSMinimumFOV <= kShakingFov) return;
    StartNitroShake();
    onCameraShake.Raise();
}

void CarCameraTweening::StartNitroShake() {
    if (m_ShakeTweener) {
        // HandleNitroStop only pauses the endless shake, so it is taken up again here. A new one
        // in each frame would pile up on the same transform.
        m_ShakeTweener.Play();
    } else {
        m_ShakeTweener = tween::ShakePosition(GetTransform(), kTremor).SetLoops(tween::kForever);
    }
}
