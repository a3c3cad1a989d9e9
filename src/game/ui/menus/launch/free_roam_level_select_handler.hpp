#pragma once

#include "engine/scene/component.hpp"

enum class FreeRoamButtonLevels;

/// The choice between the day and the night city. It listens only while its panel is up.
class FreeRoamLevelSelectHandler final : public Component {
public:
    // Positions among the gameplay scenes.
    static constexpr int kNightScene = 0;
    static constexpr int kDayScene = 1;  ///< Also the highway's.

    static inline Event<int> OnFreeRoamLevelSelected;  ///< With one of those.
    static inline Event<const std::string&> OnSelectFreeRoamLevelName;

    void HandleFreeRoamLevelButton(FreeRoamButtonLevels level) const;

private:
    void OnEnable() override;
};
