#pragma once

#include "game/traffic/drivers/bot_controller_base.hpp"

class NavMeshPathController;

/// Drives a pursuit: blind to other cars, straight at its path controller's agent.
class PoliceBotController final : public BotControllerBase {
public:
    float maxTourq = 0.0f;  ///< Newton metres; these two replace the engine's own.
    float maxTourqRpm = 0.0f;
    bool nearThePlayer = false;  ///< Kept by the player's CopsChecker.

    void OnReset() override {}

private:
    void OnEnable() override;
    void LookAround() override;
    bool Navigation() override;
    void FindPlaceOnPath() override;
    /// A car that has had to back up has lost its agent round a corner or beyond a building: the agent starts again
    /// from the street nearest the car, and the car backs away facing it.
    void LeadFromTheStreetBeside();
    /// Eases off behind, and steers past, a car other than the player's in its way to that point.
    void KeepClearOfTheCarAhead(const Vec3& aim);
    /// Lifts, and brakes, to take the bends of its way ahead.
    void SlowForTheBends();

    Ref<NavMeshPathController> m_navmeshController;
};
