#include "game/traffic/drivers/car_bot_racing_controller.hpp"

#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"

namespace {

constexpr float kBrakingThreshold = 60.0f;
constexpr float kGiveWay = 0.1f;  ///< Of each pedal.
constexpr float kOvertakingOffset = -2.0f;

// How hard a race car may take the bends of a course, tuned on the city's streets. The chord's bulge alone cannot
// tell a tight bend from a wide one once the chord is longer than the bend, so the car also reads the course ahead.
constexpr float kBendGrip = 16.0f;  ///< Square metres a second squared over the radius of the course's line: more
                                    ///< than a tyre holds, as the car widens its line across the street.
constexpr float kBraking = 6.0f;    ///< Metres a second squared that it counts on slowing by.
constexpr float kBendStep = 2.0f;   ///< Metres between the looks at the course.
constexpr float kEasing = 6.0f;     ///< km/h under the bend's speed at which it starts to lift.
constexpr float kKmh = 3.6f;        ///< km/h in a metre a second.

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
    m_Course = Get<BizerRaceCoontroller>();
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
    const float speed = carController->speed;
    const float bend = BendSpeed(*point);
    if (speed > bend) {
        brakeInput = 1.0f;
        throttleInput = 0.0f;
    } else {
        throttleInput = std::min(throttleInput, Clamp01((bend - speed) / kEasing));
    }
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

float CarBotRacingController::BendSpeed(const PointOnPathData& point) const {
    if (!m_Course || !m_Course->m_Spline || m_Course->m_Spline->Length() <= 0.0f) return kInfinity;
    const Spline& course = *m_Course->m_Spline;
    const float length = course.Length();
    const float speed = carController->speed / kKmh;
    // From abreast of the car, which is about the point's distance behind it.
    const float from = static_cast<float>(point.t) * length - Distance(GetTransform().Position(), point.postion);
    const float reach = speed * speed / (2.0f * kBraking) + kBendStep;
    float allowed = kInfinity;  // The square of metres a second.
    Vec3 heading = course.Evaluate(from / length).forward;
    for (float ahead = kBendStep; ahead <= reach && from + ahead < length; ahead += kBendStep) {
        const Vec3 next = course.Evaluate((from + ahead) / length).forward;
        const float curvature = std::acos(Clamp(Dot(heading, next), -1.0f, 1.0f)) / kBendStep;
        heading = next;
        if (curvature <= 0.0f) continue;
        // On the inside of the line, its own bend is tighter.
        const float radius = std::max(1.0f / curvature - std::abs(offset), 1.0f);
        allowed = std::min(allowed, kBendGrip * radius + 2.0f * kBraking * (ahead - kBendStep));
    }
    return std::sqrt(allowed) * kKmh;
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
