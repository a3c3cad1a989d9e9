/*
 * Fills, drains and reports a nitro tank, and decides in each frame whether the car may boost.
 * Scores arrive by event and fill the tank; Update then hands the level to the car, keeps or
 * cancels its boost input, and raises the start and stop events. OnCreate must have found the data
 * asset before Start copies the size and rates from it.
 */
#include "game/vehicle/nitro/nitro.hpp"

#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "game/vehicle/nitro/nitro_data.hpp"
#include "kits/car/car_controller.hpp"

namespace {

constexpr float kHalfMark = 50.0f;   ///< For a tank of any size.
constexpr float kReserve = 5.0f;     ///< Below this the car gets no push.
constexpr float kLeastSpeed = 1.0f;  ///< km/h.
constexpr float kPressedBoost = 0.8f;

bool IsDrivenForwards(const CarController& car) {
    return car.direction > 0 && car.brakeInput <= 0.0f && car.handbrakeInput <= 0.0f && car.speed > kLeastSpeed;
}

bool IsEndless() {
    const auto settings = GameStatesticsManager::Instance();
    return settings && settings->infintNitro;
}

}  // namespace

// With a gain of 0.1, a score of 200 adds 20, up to the tank's size.
void Nitro::FillNOS(float score) { nos = Clamp(nos + fillingPercentage * score, 0.0f, nitroDataScriptable->maxNitro); }

void Nitro::NitroHalfed() {
    // The flag lets each crossing report once. A level of exactly 50 changes nothing, so the last
    // report stands.
    if (!moreThanHalf && nos > kHalfMark) {
        whenNitroMoreThanHalf.Raise();
        moreThanHalf = true;
    }
    if (moreThanHalf && nos < kHalfMark) {
        whenNitroLessThanHalf.Raise();
        moreThanHalf = false;
    }
}

void Nitro::OnCreate() {
    rCC_CarControllerV3 = Get<CarController>();
    nitroDataScriptable = Get<CarInfo>()->carData->carUpgrades->nitroData;
}

void Nitro::OnEnable() { Listen(UILogScoreManager::onSendingScore, &Nitro::FillNOS); }

void Nitro::Start() {
    nos = nitroDataScriptable->maxNitro;
    fillingPercentage = nitroDataScriptable->nitroGain;
    tick = nitroDataScriptable->consumption;
}

void Nitro::Update() {
    CarController& car = *rCC_CarControllerV3;
    if (!IsDrivenForwards(car)) {
        car.boostInput = 0.0f;
        return;
    }
    NitroHalfed();
    car.NoS = nos;

    // Kept before the reserve check can zero the input, so that the events and the drain still
    // follow the press.
    const float boost = car.boostInput;
    if (boost < kPressedBoost) {
        if (std::exchange(wasInNitro, false)) onNitroStop.Raise();
        return;
    }
    if (!car.useNOS || nos < kReserve) car.boostInput = 0.0f;
    if (boost == kPressedBoost || nos < 0.0f) return;

    car.throttleInput = 1.0f;
    onNitroStart.Raise();
    // At 25 a second, a tank of 100 lasts four seconds.
    if (!IsEndless()) nos -= tick * Time::Delta();
    wasInNitro = true;
}
