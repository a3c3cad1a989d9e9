/*
 * Takes one health per hit, turns the share left into a damage status, and at zero freezes time
 * and announces the loss, after an ad where one is due. A replay or mode reset restores full
 * health and tells the smoke listeners that the car is mint.
 */
#include "game/modes/highway/high_way_damage_controller.hpp"

#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/vehicle/hits/damage_indicator.hpp"

void HighWayDamageController::OnEnable() {
    Listen(DamageIndicator::OnCarGotHit, &HighWayDamageController::OnCarGotHit);
    Listen(HighWayGameModeManager::OnPlayerReplay, &HighWayDamageController::OnReplay);
    // A restart brings a new car, which must not inherit the wreck.
    Listen(LongDistanceMode::OnModeReset, &HighWayDamageController::OnReplay);
}

std::optional<HighWayDamageController::CarDamageStatus> HighWayDamageController::StatusAt(float percentage) {
    using enum CarDamageStatus;
    // The bounds are exclusive: with 10 health, 8 left is 80 and light, 5 left is 50 and already
    // high, 2 left is 20 and extreme.
    if (percentage > 75.0f) return LightDamaged;
    if (percentage > 50.0f) return MedDamaged;
    if (percentage > 25.0f) return HighDamaged;
    if (percentage == 25.0f) return std::nullopt;
    if (percentage > 0.0f) return ExtremelyDamaged;
    return Destroyed;
}

void HighWayDamageController::OnCarGotHit() {
    // Hits on a wreck stop here, so one wreck announces its loss only once.
    if (currentCarHealth < 1) return;
    --currentCarHealth;
    healthPercentage = static_cast<float>(currentCarHealth) / static_cast<float>(maxCarHealth) * 100.0f;
    // With 4 health, the third hit leaves exactly 25, so the status stays at HighDamaged from the
    // hit before.
    if (const auto status = StatusAt(healthPercentage)) currentCarStatus = *status;

    if (currentCarStatus == CarDamageStatus::Destroyed) {
        Time::SetScale(0.0f);
        const Ref<GameStatesticsManager> settings = GameStatesticsManager::Instance();
        const Ref<MaxAdsManager> ads = MaxAdsManager::instance;
        if (settings && settings->AfterLose && ads && ads->IsInterstitialReady()) {
            // The loss is raised from the ad's callback, so the retry offer waits for it.
            ads->ShowIntrestitialAds([] { OnLoseAllHealth.Raise(); });
        } else {
            OnLoseAllHealth.Raise();
        }
    }
    OnCarSmoke.Raise(currentCarStatus);
}

void HighWayDamageController::OnReplay() {
    currentCarStatus = CarDamageStatus::Mint;
    currentCarHealth = maxCarHealth;
    OnCarSmoke.Raise(CarDamageStatus::Mint);
}
