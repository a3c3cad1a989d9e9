#include "game/traffic/drivers/police_bot_controller.hpp"

#include "game/traffic/paths/nav_mesh_path_controller.hpp"

namespace {

constexpr float kFullThrottleLead = 10.0f;  ///< Metres to the agent.
constexpr float kBrakingLead = 1.0f;
constexpr float kSharpRightTurn = 0.4f;
constexpr float kTurnBrake = 0.03f;
constexpr float kStandingSpeed = 2.0f;  ///< km/h.

}  // namespace

void PoliceBotController::OnEnable() {
    BotControllerBase::OnEnable();
    carController->StartEngine();
    m_navmeshController = Get<NavMeshPathController>();
}

void PoliceBotController::LookAround() {
    if (CheckReset(canRevarse)) canRevarse = false;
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
    if (steerInput > kSharpRightTurn) brakeInput = steerInput * kTurnBrake;
    if (brakeInput == 0.0f && carController->speed < kStandingSpeed) canRevarse = true;
    ShapeForBackingUp();
    return true;
}

void PoliceBotController::FindPlaceOnPath() {
    if (m_navmeshController && m_navmeshController->IsActiveAndEnabled()) m_navmeshController->ProjectPath();
}
