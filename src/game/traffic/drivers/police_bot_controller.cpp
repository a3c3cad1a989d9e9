#include "game/traffic/drivers/police_bot_controller.hpp"

#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/paths/nav_mesh_path_controller.hpp"

namespace {

constexpr float kFullThrottleLead = 10.0f;  ///< Metres to the agent.
constexpr float kBrakingLead = 1.0f;
constexpr float kSharpRightTurn = 0.4f;
constexpr float kTurnBrake = 0.03f;
constexpr float kStandingSpeed = 5.0f;  ///< km/h, below which a car that means to go is wedged.
constexpr float kLookAhead = 16.0f;     ///< Metres ahead in which another car is in the way.
constexpr float kInTheWay = 2.6f;       ///< Metres to either side of the car's line.
constexpr float kBerth = 6.0f;          ///< Metres between middles at which it stands behind a car.
constexpr float kPassingSteer = 0.5f;
constexpr float kCreeping = 0.3f;             ///< Throttle.
constexpr float kCreepingPace = 20.0f;        ///< km/h up to which it may pull away in full.
constexpr float kCorneringBrakeSpan = 15.0f;  ///< km/h over the cornering speed at which it brakes in full.
constexpr float kStreetReach = 20.0f;         ///< Metres from the car to the street that it leads again from.

}  // namespace

void PoliceBotController::OnEnable() {
    BotControllerBase::OnEnable();
    carController->StartEngine();
    m_navmeshController = Get<NavMeshPathController>();
}

void PoliceBotController::LookAround() {
    const bool wasBackingUp = reversingNow;
    if (CheckReset(canRevarse)) canRevarse = false;
    if (reversingNow && !wasBackingUp) LeadFromTheStreetBeside();
    if (reversingNow && m_navmeshController && m_navmeshController->currentAgent) {
        const Vec3 toAgent = m_navmeshController->currentAgent->GetTransform().Position() - GetTransform().Position();
        GetTransform().LookAt(GetTransform().Position() + Flatten(toAgent));
    }
}

bool PoliceBotController::Navigation() {
    const auto point = m_navmeshController ? m_navmeshController->GetPoint() : std::nullopt;
    if (!point) return false;

    BeginInputs();
    carController->maxEngineTorque = maxTourq;
    carController->maxEngineTorqueAtRPM = maxTourqRpm;
    steerInput = SteerTowards(point->postion - point->forward);

    const float lead = m_navmeshController->currentDest;
    throttleInput = Clamp01(lead / kFullThrottleLead);
    // From 0.8 on the agent to 1 a metre from it.
    if (lead < kBrakingLead) brakeInput = 4.0f / (5.0f - lead);
    KeepClearOfTheCarAhead(point->postion - point->forward);
    if (steerInput > kSharpRightTurn) brakeInput = steerInput * kTurnBrake;
    SlowForTheBends();
    // At a crawl without holding back for the agent: wedged, against a kerb or another car that pushes back, and free
    // to back out. The light brake of a sharp right turn does not count, or a car nosed into a kerb on full lock would
    // push against it for good.
    const bool holdingBack = lead < kBrakingLead;
    if (!holdingBack && carController->speed < kStandingSpeed) canRevarse = true;
    ShapeForBackingUp();
    return true;
}

void PoliceBotController::SlowForTheBends() { HoldTo(m_navmeshController->corneringSpeed, kCorneringBrakeSpan); }

void PoliceBotController::KeepClearOfTheCarAhead(const Vec3& aim) {
    const Ref<AIManager> manager = AIManager::Instance();
    const Transform* player = manager ? manager->m_PlayerTransform.Get() : nullptr;
    std::optional<Vec3> nearest;
    for (const Ref<CarController>& car : FindAll<CarController>()) {
        const Transform& other = car->GetTransform();
        if (&other == &GetTransform() || &other == player) continue;
        const Vec3 local = GetTransform().InverseTransformPoint(other.Position());
        if (local.z <= 0.0f || local.z > kLookAhead || std::abs(local.x) > kInTheWay) continue;
        if (!nearest || local.z < nearest->z) nearest = local;
    }
    if (!nearest) return;
    // Past on the side of it that its way lies on, the open middle of the street when it is in the kerb lane, slower
    // the nearer it is, and creeping round it from a car's length behind.
    const Vec3 way = GetTransform().InverseTransformPoint(aim);
    const float away = way.x < nearest->x ? -1.0f : 1.0f;
    const float nearness = 1.0f - nearest->z / kLookAhead;
    steerInput = Clamp(steerInput + away * kPassingSteer * nearness, -1.0f, 1.0f);
    // A creep is a pace, not a pedal: the same light throttle that rolls a strong engine on leaves a weak one
    // standing, on a kerb say.
    const float creep = carController->speed < kCreepingPace ? 1.0f : kCreeping;
    throttleInput = std::min(throttleInput, std::max(creep, Clamp01((nearest->z - kBerth) / (kLookAhead - kBerth))));
}

void PoliceBotController::LeadFromTheStreetBeside() {
    if (!m_navmeshController || !m_navmeshController->currentAgent) return;
    const Ref<NavMesh> mesh = NavMesh::Current();
    const std::optional<Vec3> street = mesh ? mesh->Sample(GetTransform().Position(), kStreetReach) : std::nullopt;
    const Ref<NavMeshAgent> agent = m_navmeshController->currentAgent->Get<NavMeshAgent>();
    if (street && agent && agent->Warp(*street))
        m_navmeshController->currentAgent->Get<NavmeshController>()->StartTrail();
}

void PoliceBotController::FindPlaceOnPath() {
    if (m_navmeshController && m_navmeshController->IsActiveAndEnabled()) m_navmeshController->ProjectPath();
}
