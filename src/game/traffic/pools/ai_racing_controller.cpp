/*
 * Places racers on a course and tunes them to the player's car. The start event prepares the race
 * through the AIManager, CreatePathCars sets up one racer at a time with its brake on, and the end
 * of the countdown starts the engines of all listed cars. The end of the race returns them to the
 * pool.
 */
#include "game/traffic/pools/ai_racing_controller.hpp"

#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"

namespace {

/// The share of the player's top speed that a racer lacks, by difficulty.
constexpr std::array kSpeedHandicaps{0.4f, 0.3f, 0.25f};
/// Newton metres. The weaker the player's engine, the nearer a racer's comes to twice that.
constexpr float kUnboostedTorque = 10000.0f;

}  // namespace

void AIRacingController::CreatePathCars(Transform& carPosition, Ref<Spline> spline, int difficulty) {
    // Read afresh for each racer, because SetDifficulty raises maxTourq in place and the increase
    // would otherwise build up from one racer to the next.
    maxTourq = m_Manager->myMaxTourq;
    maxTourqRpm = m_Manager->myMaxToirqAtRpm;
    if (Reservations().IsTaken(carPosition)) return;
    const Ref<ICarPathController> racer = TakeFor(carPosition);
    if (!racer) return;

    SceneObject& car = racer->GetSceneObject();
    car.Get<BizerRaceCoontroller>()->SetUpSpline(spline);
    car.GetTransform().SetPose(carPosition.Position(), carPosition.Rotation());

    CarBotRacingController& driver = *car.Get<CarBotRacingController>();
    driver.brakeInput = 1.0f;
    // This has to come before maxTourq is handed over, since the call changes that field as well
    // as giving the speed.
    driver.maximumSpeed = SetDifficulty(difficulty);
    driver.maxTourq = maxTourq;
    driver.maxTourqRpm = maxTourqRpm;

    // It was not listening when the race was announced.
    PathCompleteCounter& counter = *car.Get<PathCompleteCounter>();
    counter.splineComputer = spline;
    OnAddRaceCars.Raise(counter);
}

void AIRacingController::OnPerparing(RaceEncounterDataType& data, RaceEncounterInteractionPoint& point) {
    m_Manager->StartRace(data, point, data.raceDifficultlies);
}

float AIRacingController::SetDifficulty(int difficulty) {
    diffucalty = m_Manager->mySpeed;
    if (difficulty < 0 || difficulty >= std::ssize(kSpeedHandicaps)) return diffucalty;
    // A player's torque of 600 gives a balance of 0.94 and a racer's torque of 1164. At 10000 the
    // balance is 0, and beyond that it turns negative and lowers the torque. The speed is cut
    // separately: at difficulty 0, 200 km/h becomes 120.
    const float balance = 1.0f - maxTourq / kUnboostedTorque;
    maxTourq += maxTourq * balance;
    diffucalty -= diffucalty * kSpeedHandicaps[difficulty];
    return diffucalty;
}

void AIRacingController::TurnOnEngines() {
    for (const Ref<ICarPathController>& car : activeCars) car->GetSceneObject().Get<CarController>()->StartEngine();
}

Ref<ICarPathController> AIRacingController::GetRaceCar() {
    // Goes round TakeFor, so no place is reserved, yet the car counts toward the cap until it is
    // returned.
    const Ref<ICarPathController> car = callPool();
    if (!car) return nullptr;
    activeCars.Add(car);
    car->GetSceneObject().GetTransform().SetPose({}, {});
    car->GetSceneObject().SetActive(false);
    return car;
}

void AIRacingController::OnEnable() {
    Listen(RaceEncounterController::OnRaceEncounterStart, &AIRacingController::OnPerparing);
    Listen(RaceEncounterController::OnRaceEncounterEnd, &AIRacingController::HandleRetarningCarsToThePool);
    Listen(RaceCountDown::OnCountDownEnd, &AIRacingController::TurnOnEngines);
}

const List<Template>& AIRacingController::Templates() const { return m_Manager->botRasingPreFabs; }
