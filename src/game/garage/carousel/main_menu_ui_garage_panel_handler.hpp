#pragma once

#include "engine/assets/shared.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"

class CarController;
class CarDataScriptableObject;
class CarInfo;
class Label;
class MainMenu_LockedUIELement;
class Template;
struct CarData;
struct ResourcesDataCallBackFail;
struct ResourcesDataCallBackSuccess;

/// The garage's car carousel. It steps through the save's cars, shows each on the turntable, blacks out a locked one
/// with the reason, reveals a newly won one once, and makes the last owned car shown the player's own.
class MainMenu_UIGaragePanelHandler final : public ComponentSingleton<MainMenu_UIGaragePanelHandler> {
public:
    /// Asks the spawner to show the car of that template.
    static inline Event<const Template&> OnCarChangeSelection;
    static inline Event<> OnChangeCars;  ///< A change of car is complete.
    static inline Event<CarDataScriptableObject&> OnSetUpgradeCarData;
    static inline Event<> OnSetUpgradeCarStats;  ///< Never raised.
    static inline Event<> OnUpgradeButton;       ///< Buy the selected upgrade.
    static inline Event<const std::string&> guidOfSelectedCar;
    static inline Event<> OnCarUnlockSound;
    static inline Event<const std::string&> OnCarUnlock;  ///< The name of a car, at its first unlock.

    List<Ref<MainMenu_UIButtonGaragePanel>> listOfGaragePanelButtonElements;
    Ref<Label> carPrice;
    Ref<MainMenu_LockedUIELement> lockedMenuUIElement;
    Ref<SceneObject> UnlockedObject;  ///< The celebration of a first unlock.
    int currentIndexForSelectingCars = 0;
    int lastOwnedSelectedCarsIndex = 0;
    Ref<CarInfo> currentGaragecar;
    Shared<CarData> currentCarDataInSaveData;  ///< The shown car's record.
    // Followed by the car's level, tier, day or week where it has one.
    std::string levelLockedReason = "REACH LEVEL ";
    std::string tierLevelLockedReason = "FINISH TIER ";
    std::string dailyLockedReason = "A DAILY REWARD";
    std::string weeklyLockedReason = "A WEEKLY PRIZE";

    void HandleButtons(const GaragePanelElement& element);
    void Selection_Button(GaragePanelElement element);
    void Left_Button();
    void Right_Button();
    void GetCarSpawnedInfo();
    /// Shows the shown car as owned or as locked.
    void Checker();
    void Setter();
    void SetData(CarController& car);
    /// Cars come from rewards, so the garage never offers this; it pays for the shown car all the same.
    void Buy();
    void OnConsumeSuccess(const ResourcesDataCallBackSuccess& success);
    void OnConsumeFail(const ResourcesDataCallBackFail&) {}
    /// Starts a free drive in that gameplay scene, if the player owns the selected car.
    static void EnterFreeRoaming(int gameplaySceneIndex);

    /// The text that tells how a car is won.
    std::string LockedReason(const CarDataScriptableObject& car) const;

private:
    void OnEnable() override;
    void Start() override;
    void Home();
    void SetButtons(bool owned, bool move);
    CarDataScriptableObject& ShownCar() const;
};
