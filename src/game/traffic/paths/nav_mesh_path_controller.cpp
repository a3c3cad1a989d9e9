#include "game/traffic/paths/nav_mesh_path_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/traffic/ai_manager.hpp"

namespace {

constexpr float kLeastSpread = 1.0f;  ///< Metres.
constexpr float kMostSpread = 4.0f;

constexpr float kNose = 2.0f;  ///< Metres ahead of the car's root.
constexpr float kBeyondNose = 3.0f;
constexpr float kLeadToRun = 20.0f;  ///< Metres. Between the two the agent carries on as it was.
constexpr float kLeadToWait = 21.0f;
constexpr float kNearSpeed = 699.0f;  ///< Metres a second: in effect, only its acceleration holds it back.
constexpr float kFarSpeed = 1000.0f;

}  // namespace

Vec3 NavmeshController::RandomPointOnCircle(float radius) {
    const Vec2 point = Normalize(Random().InsideUnitCircle()) * radius;
    return {point.x, 0.0f, point.y};
}

void NavmeshController::OnEnable() {
    agent = Get<NavMeshAgent>();
    random = RandomPointOnCircle(Random().Range(kLeastSpread, kMostSpread));
}

void NavmeshController::Update() {
    if (target) agent->SetDestination(target->Position() + random + target->Forward());
}

void NavMeshPathController::ProjectPath() {
    if (!currentAgent) return;
    const Transform& lead = currentAgent->GetTransform();
    pointOnPath = PointOnPathData::At(lead.Position(), lead.Rotation());
}

void NavMeshPathController::NearPlayer() { agentSpeed = kNearSpeed; }

void NavMeshPathController::FarFromPlayer() {
    if (currentDest > kLeadToWait) agentSpeed = 0.0f;
    if (currentDest < kLeadToRun) agentSpeed = kFarSpeed;
}

void NavMeshPathController::OnEnable() {
    const Ref<AIManager> manager = AIManager::Instance();
    Target = manager ? manager->m_PlayerTransform : nullptr;
    currentAgent = agent.Instantiate(GetTransform().TransformPoint(kForward * kNose), {});
    m_NaveMeshController = currentAgent->Get<NavmeshController>();
    m_NaveMeshController->target = Target;
    ProjectPath();
}

void NavMeshPathController::HandleTarget() {
    if (!currentAgent) return;
    const Transform& car = GetTransform();
    const Transform& lead = currentAgent->GetTransform();
    currentDest = Distance(car.TransformPoint(kForward * kBeyondNose), lead.Position() - lead.Forward());
    m_NaveMeshController->agent->speed = agentSpeed;
    ProjectPath();
    if (!Target) return;

    destFromTarget = Distance(car.TransformPoint(kForward * kNose), Target->Position());
    if (destFromTarget < destNeedToLookOnTarget) {
        NearPlayer();
    } else {
        FarFromPlayer();
    }
}
