#pragma once

#include "engine/scene/component.hpp"

class CarController;

/// Switches between the main menu's screens: it closes those that are open, and shows the next once they have reported.
class UIMenusManager final : public Component {
public:
    // The menus open and close on these.
    static inline Event<> OnShowMainTop;
    static inline Event<> OnShowGarage;
    static inline Event<> OnShowUpgrade;
    static inline Event<> OnShowSettings;
    static inline Event<> OnShowCarSelect;
    static inline Event<> OnShowLevels;
    static inline Event<> OnShowModes;
    static inline Event<> OnCloseMainTop;
    static inline Event<> OnCloseGarage;
    static inline Event<> OnCloseUpgrade;
    static inline Event<> OnCloseSettings;
    static inline Event<> OnCloseCarSelect;
    static inline Event<> OnCloseLevels;
    static inline Event<> OnCloseModes;

    static inline Event<> OnStartLevelsMenu;                   ///< Just before OnShowLevels.
    static inline Event<Ref<CarController>> OnGarageSpawnCar;  ///< With no car: the player's own.
    static inline Event<> OnHomeSelect;
    static inline Event<> OnGarageSelect;
    static inline Event<> OnBuy;
    static inline Event<> OnStartRoaming;
    static inline Event<const std::string&> OnStartCarName;
    static inline Event<> OnWatchAdToUnlockCar;  ///< The ad has granted its reward.
    static inline Event<> OnUpgradeButton;
    static inline Event<> OnShowHome;
    static inline Event<Ref<CarController>> OnShowUpgradeData;
};
