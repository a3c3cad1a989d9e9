#pragma once

#include "engine/assets/shared.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

class CarContainerScriptableObject;
class CarUpgradesScriptableObjects;
class Label;
class TurbaineUpgradeButton;
class CrankUpgradeButtton;
class ClutchUpgradeButton;
class GearBoxUpgradeButton;
class DifferntialUpgradeButton;
class ExhustUpgradeButton;
class ChipTuniningUpgradeButton;
class PistonsUpgradeButton;
class ShockAbsorbersUpgradeButton;
class StabilizerUpgradeButton;
class WheelsUpgradeButton;
class UpgradeButtonUIELement;
enum class PlayerResourcesName;
struct CarData;
struct ResourcesDataCallBackFail;
struct ResourcesDataCallBackSuccess;

/// The price of the selected upgrade, which slides in when a part is first chosen.
class UpgradeComponantUIElement final : public SlideElement {
public:
    Ref<Label> upgradeValueText;  ///< The price, or "Maxed".
    Ref<Label> upgradeText;
    Ref<Label> cashText;  ///< The currency's label; empty for a maxed part.
    std::string cashLabel = "COINS";

    void UpdateText(float) {}
    void AddingTotalValue(float) {}
    /// Slides in or out outside the panel's turns; its button, if any, answers only while it is in.
    void OpenSequance() override;
    void CloseSequance() override;
};

/// Sells the performance upgrades of the car on show. A part button selects a part; the garage's buy button then pays
/// for its next level, and the button raises the level.
class GamePlayStoreManager final : public ComponentSingleton<GamePlayStoreManager> {
public:
    static constexpr std::string_view kMaxedText = "Maxed";

    enum class UpgradePart { Turbaine, other, other2 };

    static inline Event<> OnUpgradeButtonSFX;  ///< A level below the last was bought.
    static inline Event<CarUpgradesScriptableObjects&> OnCarSelecetd;
    static inline Event<> CheckIfCanUpgrade;   ///< Never raised.
    static inline Event<> OnUpgradeUIReflect;  ///< A price is shown.
    static inline Event<PlayerResourcesName> OnBuySuccess;
    static inline Event<PlayerResourcesName> OnBuyFail;
    static inline Event<> PumpTheCar;    ///< The first step of a purchase.
    static inline Event<> OnCarDataSet;  ///< The shown car's upgrade table is taken.

    Ref<CarUpgradesScriptableObjects> lastSelectedCarUpgrades;
    Ref<CarUpgradesScriptableObjects> curruntCarUpgrades;  ///< The shown car's.
    Ref<CarContainerScriptableObject> carsContainer;
    Ref<UpgradeComponantUIElement> upgradeButton;  ///< The price panel.
    Ref<UpgradeButtonUIELement> TempValue;         ///< The selected part.
    int curruntCarIndex = 0;
    float currentUpgradePrice = 0.0f;  ///< Of the selected part's next level, as shown.
    UpgradePart currentPartSelected = UpgradePart::Turbaine;
    Event<> OnCheckUpgradeable;  ///< The open part buttons check whether they are affordable.
    Shared<CarData> currentSaveDataCar;

    void SetterForUpgrades(const std::string& guid);
    void SetterForUpgrades() {}
    void HandleCarSelected(const std::string& guid);
    /// What each part's handler does with the tapped button.
    void OnCarPartSelected(UpgradeButtonUIELement& button);
    void UpdateUpgradeValue(float value);
    /// Buys the next level of the selected part.
    void Upgrade_Button();
    void OnConsumeSuccess(const ResourcesDataCallBackSuccess&);
    void OnConsumeFail(const ResourcesDataCallBackFail& fail);
    void OpenUpgradeButton();
    /// Forgets the selected part, as when another car comes on show.
    void ClearSelection();

    // The handler of each part; they differ only in the button.
    void TurbaineUpgradeHandler(TurbaineUpgradeButton& button);
    void CrankUpgradeHandler(CrankUpgradeButtton& button);
    void ClutchUpgradeHandler(ClutchUpgradeButton& button);
    void GearBoxUpgradeHandler(GearBoxUpgradeButton& button);
    void DifferntialUpgradeHandler(DifferntialUpgradeButton& button);
    void ExhustUpgradeHandler(ExhustUpgradeButton& button);
    void ChipTuniningUpgradeHandler(ChipTuniningUpgradeButton& button);
    void PistonsUpgradeHandler(PistonsUpgradeButton& button);
    void ShockAbsorbersUpgradeHandler(ShockAbsorbersUpgradeButton& button);
    void StabilizerUpgradeHandler(StabilizerUpgradeButton& button);
    void WheelsUpgradeHandler(WheelsUpgradeButton& button);

private:
    void OnEnable() override;
    void ShowMaxed() const;
};
