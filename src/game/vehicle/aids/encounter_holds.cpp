/*
 * Two components act on a car around encounters. One turns the pause events into a flag and
 * overwrites the pedals in each physics step while it is set; the other restarts two timers, one
 * for counted hits and one for the crash sound.
 */
#include "game/vehicle/aids/encounter_holds.hpp"

#include "game/core/state/player_manager.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "kits/car/car_controller.hpp"

void StopCarHandler::OnEnable() {
    Listen(EncounterControllerBase::OnEncounterPauseFinished, &StopCarHandler::StopTheCar);
    Listen(EncounterControllerBase::OnEncounterUnPauseFinished, &StopCarHandler::ResetIt);
}

void StopCarHandler::PhysicsUpdate() {
    if (!stopInput) return;
    const Ref<PlayerManager> player = PlayerManager::Instance();
    // The flag outlasts a missing player or car, so the hold takes effect once there is one.
    if (!player || !player->currentPlayerCar) return;
    CarController& car = *player->currentPlayerCar;
    car.throttleInput = 0.0f;
    car.reverseInput = 0.0f;
    car.brakeInput = 1.0f;
}

void StopCrashingSound::EncounterGamePlayManager_OnEncounterStarts(Ref<EncounterDataTypeBase> /*encounter*/) {
    Quieten();
}

void StopCrashingSound::OnCreate() {
    rCC = Get<CarController>();
    damageCounter = Get<DamageCounter>();
    // Both components have to be fetched first, since `Quieten` uses them without a null test.
    Quieten();
}

void StopCrashingSound::OnEnable() {
    Listen(EncounterControllersManager::OnEncounterAccept,
           &StopCrashingSound::EncounterGamePlayManager_OnEncounterStarts);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterAccept,
           &StopCrashingSound::EncounterGamePlayManager_OnEncounterStarts);
}

void StopCrashingSound::Quieten() {
    // Set, not added to: an encounter accepted 1.5 s after creation starts the two seconds afresh.
    damageCounter->timerBetweenHits = kQuietTime;
    damageCounter->startTimerBetweenHits = true;
    rCC->startTheCrushingSound = false;
    rCC->timerForTheCrushingSound = kQuietTime;
}
