/*
 * Feeds bars and labels from the driven car, the nitro tank and the distance of the police. The
 * speed and nitro gauges share a helper that fills a second image only after the first is full.
 * Events decide when a gauge runs and Update() polls the values, while tweens carry the ring and
 * the opening bloom of the heat bars.
 */
#include "game/ui/hud/widgets/gauges.hpp"

#include "engine/canvas/label.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/game_play_menus.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kTopSpeedSnap = 2.0f;  ///< km/h below the top speed from which that is shown.
constexpr float kHalfTank = 50.0f;
constexpr float kIconPunch = 0.1f;
constexpr int kIconVibrato = 4;

// Seconds.
constexpr float kRingLoopTime = 1.0f;
constexpr float kRingFadeInTime = 5.0f;
constexpr float kRingFadeOutTime = 2.0f;
constexpr float kHeatBloomTime = 2.0f;

/// `halves` runs from 0 to 2.
void FillInTurn(Image& first, Image& second, float halves) {
    // At 1.4 the first is full and the second stands at 0.4; at 0.4 the second is clamped to zero.
    first.fillAmount = Clamp01(halves);
    second.fillAmount = Clamp01(halves - 1.0f);
}

}  // namespace

void CarSpeedHandler::OnEnable() {
    const auto seated = [this] { inCar = true; };
    const auto onFoot = [this] { inCar = false; };
    Listen(EnterExitCharacter::OnVehicleEntered, seated);
    Listen(EnterExitCharacter::OnVehicleExited, onFoot);
    Listen(ValetGamePlayUI::OnModeStart, onFoot);
    Listen(ValetGamePlayUI::OnModeReset, onFoot);
    Listen(ParkingModeUI::OnModeReset, seated);
    Listen(FreeRoamingModeUI::OnModeReset, seated);
    // These events also clear the number left from an earlier drive, which stays at zero until
    // ShowSpeed() has a current player car to read.
    for (Event<>* event : {&ParkingModeUI::OnModeInit, &ParkingModeUI::OnModeStart, &FreeRoamingModeUI::OnModeInit,
                           &FreeRoamingModeUI::OnModeStart}) {
        Listen(*event, [this] {
            inCar = true;
            speedCounter->text = "0";
        });
    }
}

void CarSpeedHandler::Start() { FillInTurn(*leftCounter, *rightCounter, 0.0f); }

void CarSpeedHandler::Update() {
    // While no vehicle is active, the last one is kept as the source of the revs.
    if (const Ref<CarController> driven = VehicleRegistry::Get().activePlayerVehicle) currentCar = driven;
    if (!inCar || !currentCar) return;
    ShowSpeed();
    // Half of the highest revs fills one half: with a maximum of 8000, 6000 gives 1.5, so the left
    // is full and the right is half full.
    FillInTurn(*leftCounter, *rightCounter, currentCar->engineRPM / (currentCar->maxEngineRPM * 0.5f));
}

void CarSpeedHandler::ShowSpeed() const {
    const PlayerManager& player = *PlayerManager::Instance();
    if (!player.currentPlayerCar) return;
    const CarController& car = *player.currentPlayerCar;
    // With a top speed of 200, a speed of 197.9 truncates to 197 and is used as it is, while 198
    // already counts as 200. The display thus reaches the top speed even if the car settles just
    // below it.
    const float shown = car.maxspeed - kTopSpeedSnap > std::trunc(car.speed) ? car.speed : car.maxspeed;
    // The index is held inside the array, so a negative speed takes the first entry and one beyond
    // the end takes the last.
    speedCounter->text = player.numberTextArray[Clamp(TruncateToInt(shown), 0, player.numberTextArray.Count() - 1)];
}

void NitroUiController::OnEnable() {
    Listen(PlayerManager::OnCarSpawned, [this] { nitro = PlayerManager::Instance()->currentPlayerCar->Get<Nitro>(); });
    Listen(Nitro::whenNitroMoreThanHalf, &NitroUiController::ShowRing);
    Listen(Nitro::whenNitroLessThanHalf, &NitroUiController::HideRing);
}

void NitroUiController::Update() {
    if (nitro) FillInTurn(*LeftFillbar, *rightFillBar, nitro->nos / kHalfTank);
}

void NitroUiController::MakeLoops() {
    // The three loops are made together, so the first handle answers for all of them, and a second
    // call does not stack new loops on running ones.
    if (m_RotationTween) return;
    // A punch that was ended half way may have left the icon scaled, and a new one would start
    // from that size.
    NitroImage->SetLocalScale(Vec3(1.0f));
    m_RotationTween = tween::Spin(nitroRing->GetTransform(), {0.0f, 0.0f, -360.0f}, kRingLoopTime)
                          .SetEase(Ease::Linear)
                          .SetLoops(tween::kForever);
    m_PicScale = tween::PunchScale(NitroImage, Vec3(kIconPunch), kRingLoopTime, kIconVibrato).SetLoops(tween::kForever);
    m_Glow = tween::Fade(glowNitro, 1.0f, kRingLoopTime).SetLoops(tween::kForever, tween::Loop::BackAndForth);
}

void NitroUiController::ShowRing() {
    // A retry ends every tween, these too.
    MakeLoops();
    for (const Tween& loop : {m_RotationTween, m_PicScale, m_Glow}) loop.Play();
    tween::Fade(nitroRing, 1.0f, kRingFadeInTime);
}

void NitroUiController::HideRing() {
    // The glow loop drives the same alpha as the fade below, so it has to stand still before that
    // fade starts.
    for (const Tween& loop : {m_RotationTween, m_PicScale, m_Glow}) loop.Pause();
    // The slow fade-in would outlast this fade, and bring the ring back.
    tween::KillAll(nitroRing);
    tween::Fade(glowNitro, 0.0f, kRingFadeOutTime);
    tween::Fade(nitroRing, 0.0f, kRingFadeOutTime);
}

void UiHeatController::OnEnable() {
    // The bars stay empty and Update() leaves them alone until the panel has finished opening.
    Fill(0.0f);
    active = false;
    Listen(policeHeatPanel->OnOpenFinished, &UiHeatController::Bloom);
}

void UiHeatController::Update() {
    const Ref<AIManager> police = AIManager::Instance();
    // With a coolingDownHeat of 100, a police car at 25 fills the bars to 0.75, and one at 100 or
    // farther leaves them empty.
    if (active && police) Fill(1.0f - Clamp01(police->nearestCop / police->coolingDownHeat));
}

void UiHeatController::Bloom() {
    // Update() would write over the tweened fill in each frame, so it is held off until the bloom
    // completes. Both tweens last equally long, so the end of the left one serves for both.
    active = false;
    tween::Fill(heatBarRight, 1.0f, kHeatBloomTime);
    tween::Fill(heatBarLeft, 1.0f, kHeatBloomTime).OnComplete(this, [this] { active = true; });
}

void UiHeatController::Fill(float amount) const { heatBarLeft->fillAmount = heatBarRight->fillAmount = amount; }

void CopyUIImageFill::Update() {
    // The clamp matters near the end: a source at 0.98 with an offset of 0.05 gives 1.
    if (imageToCopy) myImage->fillAmount = Clamp01(imageToCopy->fillAmount + fillamoutOffcet);
}
