#pragma once

#include "engine/scene/component.hpp"

class Button;
class CarContainerScriptableObject;
class Label;
class Template;
class LevelsScriptableObjects;
class UIElementBase;
class UiGroup;
struct ResourcesDataCallBackFail;
struct ResourcesDataCallBackSuccess;

/// The older car selector, for the older menu manager. It steps through the catalogue rather than the save, sells
/// cars for coins, and never changes the car on the turntable. The garage uses the carousel instead.
class GaragePanelHandler final : public Component {
public:
    static inline Event<const std::string&> guidOfSelectedCar;
    static inline Event<const Template&> OnCarChangeSelection;  ///< Nobody hears it.
    static inline Event<> OnChangeCars;                         ///< Nobody hears it.
    static inline Event<> OnCarUnlock;                          ///< Nobody hears it.
    static inline Event<const std::string&> OnCarBuyNameByCoins;
    static inline Event<const std::string&> OnCarBuyNameByAds;     ///< Never raised.
    static inline Event<const std::string&> OnCarWatchAdsCarName;  ///< Never raised.
    static inline Event<> OnLeavingMainMenu;

    Ref<CarContainerScriptableObject> carContainer;
    Ref<Button> left;
    Ref<Button> right;
    Ref<Button> home;
    Ref<UIElementBase> startElement;
    Ref<UIElementBase> upgradeElement;
    Ref<UiGroup> lockedGroup;
    Ref<Label> carName;
    Ref<Label> carPrice;
    Ref<Label> playerCash;
    int index = 0;
    std::string currentGUID;
    bool canClick = true;

    void Left_Button() { Step(-1); }
    void Right_Button() { Step(1); }
    /// The start and upgrade elements have moved: the buttons answer again.
    void CanClick();
    void Checker();
    void GetCarSpawnedInfo(const std::string& carId, const std::string& spawner);
    void Buy();
    void OnConsumeSuccess(const ResourcesDataCallBackSuccess&);
    void OnConsumeFail(const ResourcesDataCallBackFail&) {}
    void EnterFreeRoaming(int gameplaySceneIndex);

private:
    void OnEnable() override;
    void Step(int by);
    void SetButtons(bool interactable) const;
    std::string ShownId() const;
};

/// A first trial of the car selection, kept for reference: it names the car and picks it for free roaming.
class MainMenuCarSelectionTest final : public Component {
public:
    static inline Event<const Template&> OnCarChangeSelection;  ///< Nobody hears it.

    Ref<CarContainerScriptableObject> carContainer;
    Ref<Label> carSelection;
    Ref<LevelsScriptableObjects> freeRoamLevel;
    int index = 1;

    void Left_Button() { Step(-1); }
    void Right_Button() { Step(1); }

private:
    void Step(int by);
};
