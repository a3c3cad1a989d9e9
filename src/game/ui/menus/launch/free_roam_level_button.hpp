#pragma once

#include "engine/scene/component.hpp"

enum class FreeRoamButtonLevels { DayCityLevel, NightCityLevel, back };

/// A button that starts a free drive or the highway.
class FreeRoamLevelButton final : public Component {
public:
    static inline Event<FreeRoamButtonLevels> OnButtonClicked;
    static inline Event<const std::string&> OnStartCarName;
    static inline Event<const std::string&> OnSelectFreeRoamLevelName;
};
