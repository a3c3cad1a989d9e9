/*
 * Runs the police pool through a chase encounter: the start event sets up the chase and announces
 * the car list, and the end event sends all the cars back.
 */
#include "game/traffic/pools/ai_chasing_controller.hpp"

#include "game/encounters/controllers/chase_encounter_controller.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/traffic/ai_manager.hpp"

namespace {

constexpr int kCarsAStar = 3;
constexpr int kUnsetCap = -1;

}  // namespace

void AIChasingController::CreatePathCars(Transform& carPosition) {
    // Left at -1, the cap would refuse even the first car, since 0 cars out is already more than
    // -1. Once replaced, it no longer follows poolCalculation unless it is set to -1 again.
    if (maxPoolSize == kUnsetCap) maxPoolSize = poolCalculation;
    AIControllerBase::CreatePathCars(carPosition);
}

void AIChasingController::OnPerparing(ChaseEncounterDataType& data, ChaseEncounterInteractionPoint& point) {
    m_Manager->StartChase(data.numberOfCars, data.policeStars, &point);
    poolCalculation = data.numberOfCars * kCarsAStar;
    OnStartChasingListOfChasingCars.Raise(activeCars);
}

// The product is cut down, not rounded: 2.5 stars give 7.5 and so 7.
void AIChasingController::stratChasing() { poolCalculation = TruncateToInt(stars * kCarsAStar); }

void AIChasingController::OnEnable() {
    Listen(ChaseEncounterController::OnChaseEncounterStart,
           [this](ChaseEncounterDataType& data, ChaseEncounterInteractionPoint& point, const auto& /*routes*/) {
               OnPerparing(data, point);
           });
    Listen(ChaseEncounterController::OnChaseEncounterEnd, &AIChasingController::ForcingAllCarsWhenEncounterStarts);
}

const List<Template>& AIChasingController::Templates() const { return m_Manager->botChasingPreFabs; }

void AIChasingController::PlaceCar(SceneObject& car, const Transform& place) {
    // It has to wake at its place, since that is where its pursuit agent sets out.
    car.SetActive(false);
    // The base sets the pose while the car is inactive; callPool had already woken it once.
    AIControllerBase::PlaceCar(car, place);
    car.SetActive(true);
}
