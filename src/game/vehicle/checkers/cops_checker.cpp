/*
 * Judges by speed and distance whether the player's car can be caught, and reports it through
 * OnNearCops. At up to 50 km/h, Update measures the distance to the cars from ChasingCars, which
 * prefers an encounter's list to the traffic's police.
 */
#include "game/vehicle/checkers/cops_checker.hpp"

#include "game/encounters/controllers/chase_encounter_controller.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/traffic/pools/ai_chasing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "kits/car/car_controller.hpp"

namespace {

constexpr float kEscapeSpeed = 50.0f;  ///< km/h above which nobody is caught.

}  // namespace

void CopsChecker::OnEnable() {
    Listen(AIChasingController::OnStartChasingListOfChasingCars, &CopsChecker::OnSetListOfChasingCars);
    Listen(ChaseEncounterController::OnChaseEncounterEnd, &CopsChecker::StopEncounterPolice);
}

void CopsChecker::Start() { car = Get<CarController>(); }

void CopsChecker::Update() {
    if (car->speed > kEscapeSpeed) {
        OnNearCops.Raise(false);
        return;
    }
    bool isAnyNear = false;
    for (const Ref<ICarPathController>& chaser : ChasingCars()) {
        const SceneObject& police = chaser->GetSceneObject();
        if (!police.IsActive()) return;
        const bool isNear =
            Distance(GetTransform().Position(), police.GetTransform().Position()) <= distanceToGetCaught;
        // Each active chaser needs a PoliceBotController on its own object, as the result is used
        // directly.
        police.Get<PoliceBotController>()->nearThePlayer = isNear;
        // The loop goes on after a near one, so that later chasers get their own flag too.
        isAnyNear |= isNear;
    }
    OnNearCops.Raise(isAnyNear);
}

const CopsChecker::Cars& CopsChecker::ChasingCars() const {
    // Static because the method returns a reference, which must outlive the call.
    static const Cars kNone;
    if (encounterPolice != nullptr) return *encounterPolice;
    const Ref<AIManager> traffic = AIManager::Instance();
    return traffic && traffic->aIPoliceTrafficController ? traffic->aIPoliceTrafficController->activeCars : kNone;
}
