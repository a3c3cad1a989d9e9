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

    Ref<NavMeshPathController> m_navmeshController;
};
