#include "game/traffic/drivers/car_bot_racing_controller.hpp"

#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"

namespace {

constexpr float kBrakingThreshold = 60.0f;
constexpr float kGiveWay = 0.1f;  ///< Of each pedal.
constexpr float kOvertakingOffset = -2.0f;

}  // namespace

void CarBotRacingController::OnRaceInit() {
    useRaycasts = false;
    isStarting = false;
    AdoptSpeeds();
}

void CarBotRacingController::OnRaceStart() {
    useRaycasts = true;
    isStarting = true;
    SetOffSet();
}

void CarBotRacingController::SetOffSet() {
    const auto point = m_BotPathController ? m_BotPathController->GetPoint() : std::nullopt;
    offset = point ? GetTransform().InverseTransformPoint(point->postion).x / 2.0f : 0.0f;
}

void CarBotRacingController::OffSetCurve() {
    brakeInput = brakeCurve.Evaluate(distanceBtweenSetts) * carController->speed > kBrakingThreshold ? 1.0f : 0.0f;
    throttleInput = 1.0f - throttleCurve.Evaluate(distanceBtweenSetts);
}

void CarBotRacingController::OnEnable() {
    BotControllerBase::OnEnable();
    m_BotPathController = Get<ICarPathController>();
    carSpeed = normalCarSpeed;
    Listen(RaceEncounterController::OnRaceEncounterStopMoving, &CarBotRacingController::OnRaceInit);
    Listen(RaceCountDown::OnCountDownEnd, &CarBotRacingController::OnRaceStart);
}

void CarBotRacingController::LookAround() {
    slowDown = false;
    FixedRayCastsHandler();
    // Before the start the limit is still the pool's to set.
    if (isStarting) LaneSwitchHandler();
    CheckResetBlind(canRevarse && isStarting);
}

bool CarBotRacingController::Navigation() {
    if (!m_BotPathController) return false;
    const auto point = m_BotPathController->GetPoint();
    const auto ahead = m_BotPathController->GetPointSetOne();
    const auto behind = m_BotPathController->GetPointSetSecond();
    if (!point || !ahead || !behind) return false;

    const Vec3 pointBetweenOffsets = (ahead->postion + behind->postion) / 2.0f;
    distanceBtweenSetts = Distance(point->postion, pointBetweenOffsets);
    const float aside = switchLane && offset > 0.0f ? offset * kOvertakingOffset : offset;

    BeginInputs();
    carController->maxEngineTorque = maxTourq;
    carController->maxEngineTorqueAtRPM = maxTourqRpm;
    OffSetCurve();
    // It steers for the course itself. The middle of the chord lies inside every bend, by more the longer the
    // chord, so a racer that aimed there cut each corner into the kerb and the lamp posts; the chord only says when
    // to slow.
    steerInput = SteerTowards(point->postion + GetTransform().Right() * aside);
    throttleInput = Clamp01(throttleInput - std::abs(steerInput));
    if (slowDown) {
        brakeInput += kGiveWay;
        throttleInput -= kGiveWay;
    }
    ShapeForBackingUp();
    if (!isStarting) HoldOnTheGrid();
    return true;
}

void CarBotRacingController::FindPlaceOnPath() {
    if (m_BotPathController) m_BotPathController->ProjectPath();
}

void CarBotRacingController::HoldOnTheGrid() {
    ForgetBeingStuck();
    throttleInput = 0.0f;
    brakeInput = 0.0f;
    handbrakeInput = 1.0f;
}

RayFans::Fan CarBotRacingController::OnFrontHit(const RaycastHit& hit) {
    if (IsRival(hit)) takeOverTimer = 0.0f;
    return Fan::GoOn;
}

void CarBotRacingController::OnLeftHit(const RaycastHit& hit) {
    if (!IsRival(hit)) return;
    Log::Info("{}", hit.collider->Owner().name);
    slowDown = true;
}

bool CarBotRacingController::IsRival(const RaycastHit& hit) const {
    return racers.Contains(hit.collider->Owner().GetLayer());
}
