/*
 * Keeps the roads around the player's car stocked with AI cars, and runs the police chase from how
 * near the patrols are. Mode events find the pools and make the sweep's buffers, while entering or
 * leaving a vehicle switches the per-frame work on or off. Each LateUpdate offers at most one
 * hidden place to the city, police and race pools in turn, then measures the nearest patrol. That
 * distance raises the police events and feeds the timers that start, reinforce and close a chase.
 */
#include "game/traffic/ai_manager.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/modes/modes.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/ai_chasing_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

constexpr int kMostCandidates = 100;
constexpr float kFreeSpotHeight = 2.0f;  ///< Metres.
/// Of a car standing on a place, as seen from anywhere: its lowest and highest points, and its reach to either side.
constexpr float kCarSightLow = 0.4f;
constexpr float kCarSightHigh = 1.6f;
constexpr float kCarSightReach = 2.4f;

constexpr float kFreshHit = 1.0f;          ///< Seconds.
constexpr float kPursuitRange = 10000.0f;  ///< Metres: no police car is taken back.
constexpr int kCalmPoliceCap = 2;
constexpr int kMostPoliceCap = 10;
constexpr float kReinforcementGap = 30.0f;  ///< Seconds.

}  // namespace

void AIManager::InitiManager() {
    FindPools();
    for (const Ref<IAIController>& pool : Owner().GetAll<IAIController>()) pool->Init(*this);
}

void AIManager::StartChase(int numberOfCars, float policeStars, Ref<ChaseEncounterInteractionPoint> point) {
    // The cap and the stars are set even without a point, so a null point changes the pool's
    // settings but places no car.
    aIChasingController->maxPoolSize = numberOfCars;
    aIChasingController->stars = policeStars;
    if (!point) return;
    aIChasingController->HandleRetarningCarsToThePool();
    for (const Ref<WayPointCell>& cell : point->minimapRoutesPoints->currentExistingCellsItems) {
        aIChasingController->CreatePathCars(cell->GetTransform());
    }
}

void AIManager::StartRace(const RaceEncounterDataType& data, const RaceEncounterInteractionPoint& point,
                          const List<RaceDifficultly>& difficulties) {
    // Read before any rival is made, so that the figures are those of the car the player has now.
    // The result is ignored: without a car, the last figures stay.
    CopyPlayerFigures();
    aIRacingController->HandleRetarningCarsToThePool();
    // The shorter list decides: six start places with four difficulties give four racers, and the
    // last two places stay empty.
    for (int i = 0; i < std::min(point.raceCarsTransforms.Count(), difficulties.Count()); ++i) {
        aIRacingController->CreatePathCars(*point.raceCarsTransforms[i], data.Course(),
                                           static_cast<int>(difficulties[i]));
    }
}

void AIManager::HardRest(ICarPathController& car) const {
    if (aiTrafficController) aiTrafficController->ForcedRleased(car);
}

void AIManager::GiveUp(ICarPathController& car) {
    if (Instance()) Instance()->HardRest(car);
}

template <class Mode>
void AIManager::ListenToMode() {
    Listen(Mode::OnModeInit, &AIManager::InitiManager);
    Listen(Mode::OnModeStart, &AIManager::HandleModeStart);
    Listen(Mode::OnModeReset, &AIManager::HandleModeRest);
}

void AIManager::OnEnable() {
    ListenToMode<FreeRoamingMode>();
    ListenToMode<ParkingMode>();
    ListenToMode<QuaystrideMode>();
    Listen(EnterExitCharacter::OnVehicleEntered,
           [this](EnterExitCharacter&, EnterableVehicle& vehicle) { m_PlayerTransform = vehicle.GetTransform(); });
    Listen(EnterExitCharacter::OnVehicleExited, [this] { m_PlayerTransform = nullptr; });
    Listen(DynamicChaseController::OnFinished, &AIManager::OnPoliceReturns);
    Listen(DynamicChaseController::OnChaseStarted, &AIManager::OnDynamicChaseStarted);
    Listen(DynamicChaseController::OnChaseCanStarts, &AIManager::OnDynamicChaseCanStart);
}

void AIManager::FindPools() {
    aiTrafficController = Get<AITrafficController>();
    aIPoliceTrafficController = Get<AIPoliceTrafficController>();
    aIRaceTrafficController = Get<AIRaceTrafficController>();
    aIChasingController = Get<AIChasingController>();
    aIRacingController = Get<AIRacingController>();
}

void AIManager::HandleModeStart() {
    // Every mode start makes new, empty lists, so colliders found in an earlier mode are not kept
    // referenced.
    tempCollider.emplace();
    carsColider.emplace();
}

void AIManager::OnPoliceReturns() {
    // Undoes what HandleDynamicChase has built up. Cap and threshold go back together, or the next
    // chase would wait too long for its first reinforcement.
    aIPoliceTrafficController->maxPoolSize = kCalmPoliceCap;
    halfMin = kReinforcementGap;
}

void AIManager::HandlePlayerPosition() {
    if (!m_PlayerTransform || SaveDataManager::SaveData().lowQuality) return;
    if (tempCollider && carsColider) HandleCastingSphire();
    CalculateTrafficPoliceHeat();
}

void AIManager::HandleCastingSphire() {
    aiTrafficController->HandleRetarningCarsToThePool();
    aIPoliceTrafficController->HandleRetarningCarsToThePool();
    aIRaceTrafficController->HandleRetarningCarsToThePool();

    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Frustum view = camera->GetFrustum();
    // With the defaults the sphere reaches from 60 m behind the player to 100 m ahead; IsGoodPlace
    // then drops whatever lies behind.
    const physics::Sphere ahead{m_PlayerTransform->TransformPoint(kForward * sphereDirection), sphereRadius};
    // Only the first good place is tried, and it may be reserved: in a fixed order it would block all the others.
    physics::OverlapSphere(ahead, *tempCollider, {.layers = sphereLayerMask}, kMostCandidates, OverlapOrder::Shuffled);
    const Ref<Collider>* chosen =
        tempCollider->Find([&](const Ref<Collider>& candidate) { return IsGoodPlace(*candidate, *camera, view); });
    if (chosen == nullptr) return;

    Transform& place = (*chosen)->GetTransform();
    // The city pool is offered the place first, and the police pool only once the city pool is
    // full. The race pool's turn depends on the police pool alone.
    aiTrafficController->CreatePathCars(place);
    if (aiTrafficController->IsFull()) aIPoliceTrafficController->CreatePathCars(place);
    if (aIPoliceTrafficController->IsFull()) aIRaceTrafficController->CreatePathCars(place);
}

bool AIManager::IsGoodPlace(const Collider& candidate, const Camera& camera, const Frustum& view) {
    const Transform& place = candidate.GetTransform();
    const Vec3 fromPlayer = place.Position() - m_PlayerTransform->Position();
    // Ahead, where the player will meet it.
    if (Length(fromPlayer) > TrafficPoolBase::kTrafficRange || Dot(fromPlayer, m_PlayerTransform->Forward()) < 0.0f) {
        return false;
    }
    // The sphere's centre is lifted 2 m along the place's own up. One vehicle is enough to refuse
    // the place, hence the limit of 1.
    const physics::Sphere around{place.Position() + place.Up() * kFreeSpotHeight, trafficSaperation};
    if (physics::OverlapSphere(around, *carsColider, {.layers = trafficMask}, 1) != 0) return false;
    return IsOutOfSight(candidate, camera, view);
}

bool AIManager::IsOutOfSight(const Collider& candidate, const Camera& camera, const Frustum& view) const {
    // The cheap tests come first, so rays are cast only for a place that is in view and near.
    // unseenBeyond is infinite by default, and then the distance test settles nothing.
    if (!view.Intersects(candidate.WorldBounds())) return true;
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 spot = candidate.GetTransform().Position();
    if (Distance(eye, spot) > unseenBeyond) return true;
    // Hidden only if every line from the camera to the car's outline meets a wall.
    const Vec3 side = Normalize(Cross(kUp, Flatten(spot - eye))) * kCarSightReach;
    // The four rays aim at the corners of a rectangle 4.8 m wide and 1.2 m high, square to the
    // line of sight. A single clear ray makes the place visible.
    for (const float height : {kCarSightLow, kCarSightHigh}) {
        for (const float reach : {-1.0f, 1.0f}) {
            const Vec3 line = spot + kUp * height + side * reach - eye;
            const Ray sight{eye, Normalize(line)};
            if (!physics::Raycast(sight, Length(line), {.layers = sightBlockers, .triggers = Triggers::Ignore})) {
                return false;
            }
        }
    }
    return true;
}

// Sorts the nearest patrol into bands. With the defaults, 20 m raises OnAgro, 50 m raises
// onSearching, and 90 m only lets timerToState run. The events are raised again in every frame
// that the distance stays in their band, not just on a change.
void AIManager::CalculateTrafficPoliceHeat() {
    nearestCop = kInfinity;
    if (aIPoliceTrafficController->activeCars.IsEmpty()) return;
    float nearest = kInfinity;
    for (const Ref<ICarPathController>& car : aIPoliceTrafficController->activeCars) {
        // A patrol that cannot say how far it is leaves the heat unmeasured this frame, as no patrol at all does.
        const Ref<PoliceStateManeger> state = car->GetSceneObject().Get<PoliceStateManeger>();
        if (!state) return;
        nearest = std::min(nearest, state->myDest);
    }
    nearestCop = nearest;
    if (nearestCop < agroHeat) PoliceStateManeger::OnAgro.Raise();
    if (nearestCop > agroHeat && nearestCop < coolingDownHeat) PoliceStateManeger::onSearching.Raise();
    // The timer begins at infinity, where adding changes nothing, so no chase can start here until
    // it has been set to a small value.
    if (nearestCop > coolingDownHeat) timerToState += Time::Delta();

    // A timer under one second stands for a recent hit. If a chase already runs while a start is
    // still allowed, the return skips HandleDynamicChase and the chase clock as well.
    if (dynamicEncounterCanStart && timerToState < kFreshHit) {
        if (dynamicEncounterStarted) return;
        timerToState = 0.0f;
        OnDyanimcChaseStart.Raise(nullptr);
        // Lets the patrols fall far behind during the pursuit; HandleDynamicChase sets the normal
        // range again when the chase closes.
        aIPoliceTrafficController->maxDistnace = kPursuitRange;
    }
    if (dynamicEncounterStarted) HandleDynamicChase();
    if (!CopyPlayerFigures()) return;
    howLongChase += Time::Delta();
}

void AIManager::HandleDynamicChase() {
    AIPoliceTrafficController& police = *aIPoliceTrafficController;
    if (timerToState > *PoliceStateManeger::cooldown) {
        OnDynamicChaseClose.Raise();
        police.maxDistnace = TrafficPoolBase::kTrafficRange;
        dynamicEncounterStarted = false;
    } else if (police.maxPoolSize < kMostPoliceCap && howLongChase > halfMin) {
        // The threshold moves along with the cap, so one car is allowed per 30 seconds of chase:
        // from 2 the cap becomes 3 past 30 s, 4 past 60 s, and 10 past 240 s.
        ++police.maxPoolSize;
        halfMin += kReinforcementGap;
    }
}

bool AIManager::CopyPlayerFigures() {
    if (!m_PlayerTransform) return false;
    const Ref<CarController> car = m_PlayerTransform->Owner().Get<CarController>();
    if (!car) return false;
    mySpeed = car->maxspeed;
    myMaxTourq = car->maxEngineTorque;
    myMaxToirqAtRpm = car->maxEngineTorqueAtRPM;
    return true;
}
