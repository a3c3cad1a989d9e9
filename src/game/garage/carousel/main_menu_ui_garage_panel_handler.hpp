#pragma once

#include "game/core/singletons/component_singleton.hpp"

class CarController;
class CarDataScriptableObject;

/// The garage's car carousel.
class MainMenu_UIGaragePanelHandler final : public ComponentSingleton<MainMenu_UIGaragePanelHandler> {
public:
    /// Asks the spawner to show the car of that template.
    static inline Event<Ref<CarController>> OnCarChangeSelection;
    static inline Event<> OnChangeCars;  ///< A change of car is complete.
    static inline Event<const std::string&> guidOfSelectedCar;
    static inline Event<CarDataScriptableObject&> OnSetUpgradeCarData;
    static inline Event<> OnSetUpgradeCarStats;
    static inline Event<> OnUpgradeButton;
    static inline Event<> OnCarUnlockSound;
    static inline Event<const std::string&> OnCarUnlock;  ///< The name of a car, at its first unlock.

    /// Starts a free drive in that gameplay scene, if the player owns the selected car.
    static void EnterFreeRoaming(int gameplaySceneIndex);
};
