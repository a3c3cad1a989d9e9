#pragma once

#include "engine/scene/component.hpp"

/// The choice between the day and the night city.
class FreeRoamLevelSelectHandler final : public Component {
public:
    static inline Event<int> OnFreeRoamLevelSelected;  ///< With the index of the gameplay scene.
    static inline Event<const std::string&> OnSelectFreeRoamLevelName;
};
