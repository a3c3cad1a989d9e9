/*
 * Drives a traffic car towards its path controller's current point, and separately lays and
 * follows a tour of the road grid. In a driving step the rays come first, because their results
 * decide lane, braking and even which light the car obeys. Navigation then sets the inputs, the
 * red light overrides them, and only after that are they fed to the car. Trigger events merely
 * record the light or slow zone, which the next step reads.
 */
#include "game/traffic/bots/cars_bot_controller.hpp"

#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/car_path_controller.hpp"

namespace {

constexpr float kStartDelay = 0.2f;  ///< Seconds.
constexpr float kLaneOffset = 2.0f;  ///< Metres to the right of the path, or to the left while overtaking.
constexpr float kRedBrake = 0.9f;
constexpr float kRedThrottle = 0.25f;
constexpr float kRecoveryTime = 2.0f;  ///< Seconds of straight steering after a back-up.
constexpr float kNearness = 0.6f;      ///< Of the front fan's length, from which it brakes twice as hard.

}  // namespace

void CarsBotController::Stop() {
    // The handbrake alone holds the car. These are only the driver's inputs, and a step that
    // navigates sets them anew.
    brakeInput = 0.0f;
    handbrakeInput = 1.0f;
    steerInput = 0.0f;
    throttleInput = 0.0f;
}

void CarsBotController::TrafficStatus(const TrafficLight& light) {
    redLight = light.IsRed();
    carSpeed = redLight ? light.speed : normalCarSpeed;
}

void CarsBotController::ExitTraffic() {
    redLight = false;
    carSpeed = normalCarSpeed;
}

void CarsBotController::SlowZoneController() { carSpeed = slowZone ? slowZone->slowDownSpeed : normalCarSpeed; }

void CarsBotController::TrafficCalcolation() {
    if (!redLight) return;
    brakeInput = kRedBrake;
    carSpeed = 0.0f;
    steerInput = 0.0f;
    throttleInput = kRedThrottle;
}

void CarsBotController::DebugFeedRCC() {
    CarController& car = *carController;
    car.canGoReverseNow = true;
    // During a gear change or a fuel cut both pedals are released, while reverseInput keeps its
    // last value.
    const bool hasDrive = !car.changingGear && !car.cutGas;
    car.throttleInput = hasDrive ? debugthrottleInput : 0.0f;
    car.brakeInput = hasDrive ? debugbrakeInput : 0.0f;
    if (hasDrive) car.reverseInput = debugrevarceInput;
    car.steerInput = debugsteerInput;
    car.handbrakeInput = debughandbrakeInput;
}

void CarsBotController::OnCreate() {
    m_BotPathController = Get<ICarPathController>();
    TakeTheWheel();
    carController->StartEngine();
    IsBotEunning = true;
    CallLater(kStartDelay, &CarsBotController::StartBotRunning);
}

void CarsBotController::Start() {
    carController->StartEngine();
    AdoptSpeeds();
}

void CarsBotController::OnEnable() {
    // A car switched on again may stand elsewhere, so it must not obey the light or zone it last
    // touched.
    trafficLight = nullptr;
    slowZone = nullptr;
    carSpeed = normalCarSpeed;
}

void CarsBotController::PhysicsUpdate() {
    if (!HasControl()) return;
    if (!test) {
        DebugFeedRCC();
        return;
    }
    if (!IsBotEunning) return;
    FixedRayCastsHandler();
    if (!useRaycasts) ignoreWaypointNow = false, rayInput = 0.0f;
    LaneSwitchHandler();
    // Any light held, red or green, makes the flag false, so that waiting in a queue does not pass
    // for being stuck.
    CheckResetBlind(canRevarse && !trafficLight);
    Navigation();
    // Read anew in each step, because the light can change while the car stands in its trigger.
    redLight = trafficLight && trafficLight->IsRed();
    SlowZoneController();
    // Must follow both Navigation and SlowZoneController, since it overwrites the inputs of the
    // one and the carSpeed of the other.
    TrafficCalcolation();
    FeedRCC();
    HandleCarWheelsFriction();
}

void CarsBotController::Navigation() {
    const auto point = m_BotPathController ? m_BotPathController->GetPoint() : std::nullopt;
    // The inputs of the previous step stay as they are, and the caller still feeds them to the
    // car.
    if (!point) return;
    // The offset is taken along the car's own right. For a point 20 m straight ahead, 2 m aside is
    // about 5.7 degrees, which SteerTowards turns into 0.095 of full lock.
    const Vec3 aim = point->postion + GetTransform().Right() * (switchLane ? -kLaneOffset : kLaneOffset);
    const float steer = SteerTowards(aim);

    BeginInputs();
    if (ignoreWaypointNow) {
        steerInput = rayInput;
        throttleInput = Clamp01(throttleInput - (useRaycasts ? rayVelocity : 0.0f));
    } else {
        steerInput = steer + rayInput;
        throttleInput = Clamp01(throttleInput);
    }
    if (!reversingNow) brakeInput = Clamp01(rayVelocity + brakeInput);
    // Needs the final brake value: below 5 km/h a brake of 0.5 or more is exchanged for the
    // handbrake. While backing up it sets the pedals itself.
    HoldAtWalkingPace();
    if (reversingNow) steerInput = 0.0f;
    // IsRecovering advances its timer when called, so it is asked once a step, and only after the
    // backing up has ended.
    if (!reversingNow && IsRecovering(kRecoveryTime)) steerInput = 0.0f;
}

void CarsBotController::FrontFixedRaycasts() {
    rayInput = 0.0f;
    CastAhead(NarrowAngles(), Triggers::Hit);
    rayInput = Clamp(rayInput, -1.0f, 1.0f);
}

RayFans::Fan CarsBotController::OnFrontHit(const RaycastHit& hit) {
    // Nearness counts for any hit, a rival adds its share below: at 0.7 a rival adds 1.4 + 0.7, at
    // 0.5 only 0.5. Navigation clamps the sum to a full brake.
    if (rayDistance >= kNearness) rayVelocity += 2.0f * rayDistance;
    if (!IsRival(hit)) return Fan::GoOn;
    // A car behind a queue at a red light takes the queue's light over, and stops with it.
    if (const Ref<CarsBotController> ahead = hit.collider->Owner().GetInParents<CarsBotController>()) {
        // PhysicsUpdate derives redLight from this light, so a queue passes it back car by car:
        // the third takes it from the second.
        trafficLight = ahead->redLight ? ahead->trafficLight : nullptr;
    }
    takeOverTimer = 0.0f;
    rayVelocity += rayDistance;
    return Fan::GoOn;
}

void CarsBotController::OnTriggerEnter(Collider& other) {
    if (const Ref<SlowDownZone> zone = other.Get<SlowDownZone>()) slowZone = zone;
    if (const Ref<TrafficLight> light = other.Get<TrafficLight>()) trafficLight = light;
}

void CarsBotController::OnTriggerExit(Collider& other) {
    if (other.Get<TrafficLight>()) trafficLight = nullptr;
    if (other.Get<SlowDownZone>()) slowZone = nullptr;
}

void CarsBotContainer::OnReset() {
    // The list is filled once, in Start, so cars created later are not reset here.
    for (const Ref<CarsBotController>& car : CarsBotsInScene) car->OnReset();
}

void BotPathController::HandlePathCallculations() {
    seeker = target = nullptr;
    pathData = otherPathData = {};
    if (!GridPathFinder::Instance()) return;
    DrawGridTour(GetTransform(), seeker, target);
    CallLater(0.1f, &BotPathController::GetPath);
}

void BotPathController::GetPath() {
    pointOnPath = PointOnPathData::At({}, {});
    if (!m_Spline || !seeker || !target ||
        !LayGridLoop(*m_Spline, GetTransform(), seeker, target, pathData, otherPathData)) {
        return;
    }
    progress.Project(*m_Spline, GetTransform().Position());
    pointOnPath = SplineProgress::ToPoint(progress.sampleOnSpline);
    progress.ProgressDistance = 0.0;
    progress.DistanceToProgressPoint = 0.0f;
}

void BotPathController::PhysicsUpdate() {
    if (!m_Spline) return;
    // It has no projection of its own: an unmeasured tour starts from its beginning, wherever the car is.
    if (progress.pathLeanth <= 0.0) {
        // Measured on first use; while the spline's length is still zero, each step gives up here
        // and tries again in the next.
        progress.pathLeanth = m_Spline->Length();
        if (progress.pathLeanth <= 0.0) return;
        progress.sampleOnSpline = progress.pointOnPathOffset1 = progress.PointOnPathOffset2 = m_Spline->Evaluate(0.0);
    }
    progress.HandlePointOnPath(*m_Spline, GetTransform().Position(), Get<CarController>()->speed);
    if (progress.pathLeanth > 0.0) pointOnPath = SplineProgress::ToPoint(progress.sampleOnSpline);
}
