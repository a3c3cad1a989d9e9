#pragma once

#include "engine/scene/component.hpp"

enum class FreeRoamButtonLevels { DayCityLevel, NightCityLevel, back };

/// A button that starts a free drive or the highway, or makes a choice in the city picker.
class FreeRoamLevelButton final : public Component {
public:
    static inline Event<FreeRoamButtonLevels> OnButtonClicked;
    static inline Event<const std::string&> OnStartCarName;
    static inline Event<const std::string&> OnSelectFreeRoamLevelName;

    FreeRoamButtonLevels freeRoamLevel = FreeRoamButtonLevels::DayCityLevel;

    void InvokeAction() const { OnButtonClicked.Raise(freeRoamLevel); }

    // Both start after an interstitial, and only with a car that the player owns.
    void EnterFreeRoaming() const;
    void EnterHighWay() const;
};
