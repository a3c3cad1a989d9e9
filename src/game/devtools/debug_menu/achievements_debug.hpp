#pragma once

#include "engine/scene/component.hpp"

class AchievementSO;

namespace io::Tarnwick::DebugManager::UI {
class DebugButton;
}

/// The debug menu's buttons that complete the drift achievements, reset them and the save, and unlock every car.
/// The scenes add it in a development build only.
class AchievementsDebug final : public Component {
public:
    using DebugButton = io::Tarnwick::DebugManager::UI::DebugButton;

    Ref<DebugButton> BronzeDrift;
    Ref<AchievementSO> BronzeDriftSO;
    Ref<DebugButton> SliverDrift;
    Ref<AchievementSO> SliverDriftSO;
    Ref<DebugButton> GoldDrift;
    Ref<AchievementSO> GoldDriftSO;
    Ref<DebugButton> PlatinumDrift;
    Ref<AchievementSO> PlatinumDriftSO;
    Ref<DebugButton> DriftMaster;
    Ref<AchievementSO> DriftMasterSO;

private:
    void Start() override;
};
