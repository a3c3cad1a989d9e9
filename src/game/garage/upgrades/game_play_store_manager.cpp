/*
 * Links the part buttons, the price panel and the payment into one upgrade shop for the garage. A
 * tapped part button arrives through its own event and becomes TempValue, whose price goes to the
 * panel; the garage's upgrade button then charges that price, and a successful payment raises the
 * level and shows the next price. TempValue and currentUpgradePrice carry the choice from the tap
 * to the payment, so they are cleared when the car changes.
 */
#include "game/garage/upgrades/game_play_store_manager.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/carousel/garage_panel_handler.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/cars/car_data.hpp"
#include "game/garage/purchase.hpp"
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"

// The button answers from the start of the slide, but elementState turns Open only when the slide
// completes.
void UpgradeComponantUIElement::OpenSequance() {
    if (const Ref<Button> button = Get<Button>()) button->interactable = true;
    onOpeningSequence = SlideIn().Unscaled().OnComplete([this] {
        elementState = UIElementState::Open;
        OnOpenFinished.Raise();
    });
}

// The button stops answering at once, so it takes no press while the panel slides away; the state
// turns Close at the end.
void UpgradeComponantUIElement::CloseSequance() {
    if (const Ref<Button> button = Get<Button>()) button->interactable = false;
    onCloseSequence = SlideOut().Unscaled().OnComplete([this] {
        elementState = UIElementState::Close;
        OnCloseFinished.Raise();
    });
}

void GamePlayStoreManager::OnEnable() {
    Listen(GaragePanelHandler::guidOfSelectedCar, &GamePlayStoreManager::HandleCarSelected);
    Listen(TurbaineUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::TurbaineUpgradeHandler);
    Listen(CrankUpgradeButtton::OnCarPartSelected, &GamePlayStoreManager::CrankUpgradeHandler);
    Listen(ClutchUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::ClutchUpgradeHandler);
    Listen(GearBoxUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::GearBoxUpgradeHandler);
    Listen(DifferntialUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::DifferntialUpgradeHandler);
    Listen(ExhustUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::ExhustUpgradeHandler);
    Listen(ChipTuniningUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::ChipTuniningUpgradeHandler);
    Listen(PistonsUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::PistonsUpgradeHandler);
    Listen(ShockAbsorbersUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::ShockAbsorbersUpgradeHandler);
    Listen(StabilizerUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::StabilizerUpgradeHandler);
    Listen(WheelsUpgradeButton::OnCarPartSelected, &GamePlayStoreManager::WheelsUpgradeHandler);
    Listen(MainMenu_UIGaragePanelHandler::OnUpgradeButton, &GamePlayStoreManager::Upgrade_Button);
    // SetterForUpgrades is overloaded, so a lambda picks the version. This one has an empty body;
    // the guid version below is what changes the car.
    Listen(MainMenu_UIGaragePanelHandler::OnChangeCars, [this] { SetterForUpgrades(); });
    Listen(MainMenu_UIGaragePanelHandler::guidOfSelectedCar,
           [this](const std::string& guid) { SetterForUpgrades(guid); });
}

// Two cars are involved: currentGUID follows the save's current car, while the upgrades shown come
// from the car that guid names. When no car is found, the earlier upgrade tables stay in place,
// and OnCarDataSet is raised all the same.
void GamePlayStoreManager::SetterForUpgrades(const std::string& guid) {
    GameManager::Instance()->currentGUID = SaveDataManager::SaveData().currentCarGUID;
    const Shared<CarData> car = SaveDataManager::SaveData().FindCar(guid);
    // A selection belongs to its car: the next car must not be sold the last one's part at its price.
    if (car != currentSaveDataCar) ClearSelection();
    currentSaveDataCar = car;
    if (car) {
        curruntCarUpgrades = car->carUpgrades;
        lastSelectedCarUpgrades = car->carUpgrades;
    }
    OnCarDataSet.Raise();
}

// The guid passed in is ignored; the car is looked up by currentGUID, which SetterForUpgrades
// stores.
void GamePlayStoreManager::HandleCarSelected(const std::string&) {
    // The outgoing table is kept before the lookup, so when no car is found both fields end up
    // holding the same table.
    lastSelectedCarUpgrades = curruntCarUpgrades;
    const Shared<CarData> car = SaveDataManager::SaveData().FindCar(GameManager::Instance()->currentGUID);
    if (!car) return;
    curruntCarUpgrades = car->carUpgrades;
    currentSaveDataCar = car;
    if (curruntCarUpgrades) OnCarSelecetd.Raise(*curruntCarUpgrades);
}

void GamePlayStoreManager::ClearSelection() {
    if (TempValue) {
        TempValue->selected = false;
        TempValue->selectedFrames->SetActive(false);
        // This comes after selected is reset, because the check keeps the affordable icon hidden
        // on a selected button.
        TempValue->OnCheckUpgradeable();
    }
    TempValue = nullptr;
    currentUpgradePrice = 0.0f;
    if (upgradeButton && upgradeButton->elementState == UIElementState::Open) upgradeButton->CloseSequance();
}

void GamePlayStoreManager::OnCarPartSelected(UpgradeButtonUIELement& button) {
    // Tapping the selected button again passes through here too. Its frame and flag are reset, and
    // the button's Select sets them once this handler returns.
    if (TempValue) {
        TempValue->selected = false;
        TempValue->selectedFrames->SetActive(false);
    }
    TempValue = button;
    if (upgradeButton->elementState == UIElementState::Close) upgradeButton->OpenSequance();
    // A maxed part has no next price, so currentUpgradePrice keeps its former value.
    // Upgrade_Button tests the level before it uses that price.
    if (button.upgradeTimes >= kMaxPartLevel) {
        ShowMaxed();
        return;
    }
    UpdateUpgradeValue(button.GetPrice());
    currentUpgradePrice = button.GetPrice();
    OnUpgradeUIReflect.Raise();
}

void GamePlayStoreManager::ShowMaxed() const {
    upgradeButton->upgradeValueText->text = std::string(kMaxedText);
    upgradeButton->cashText->text.clear();
}

// Also makes the subscribed part buttons check again what the player can afford. The price goes
// through the same TruncateToInt as the charge in Upgrade_Button, so the label matches the sum
// asked for.
void GamePlayStoreManager::UpdateUpgradeValue(float value) {
    OnCheckUpgradeable.Raise();
    upgradeButton->upgradeValueText->text = std::to_string(TruncateToInt(value));
    upgradeButton->cashText->text = upgradeButton->cashLabel;
}

void GamePlayStoreManager::Upgrade_Button() {
    // Without a selected part, or with a maxed one, the press does nothing and no payment starts.
    if (!TempValue || TempValue->upgradeTimes >= kMaxPartLevel) return;
    PayFor(*this, "Coins", TruncateToInt(currentUpgradePrice), &GamePlayStoreManager::OnConsumeSuccess,
           &GamePlayStoreManager::OnConsumeFail);
}

void GamePlayStoreManager::OnConsumeSuccess(const ResourcesDataCallBackSuccess&) {
    UpgradeButtonUIELement& bought = *TempValue;
    PumpTheCar.Raise();
    OnBuySuccess.Raise(PlayerResourcesName::Coins);
    // The button's own count rises here and the car's record rises in HandleOnBuy, one step each,
    // so the two stay equal. FillUpgradeImage reads the record and must therefore follow
    // HandleOnBuy.
    ++bought.upgradeTimes;
    bought.HandleOnBuy();
    bought.FillUpgradeImage();
    OnCheckUpgradeable.Raise();
    // Buying from level kMaxPartLevel - 1 ends here: the panel shows the maxed text, and neither a
    // new price nor the sound event follows.
    if (bought.upgradeTimes >= kMaxPartLevel) {
        ShowMaxed();
        return;
    }
    UpdateUpgradeValue(bought.GetPrice());
    currentUpgradePrice = bought.GetPrice();
    OnUpgradeButtonSFX.Raise();
}

// Only a shortage of coins is announced; other failures raise no event here.
void GamePlayStoreManager::OnConsumeFail(const ResourcesDataCallBackFail& fail) {
    if (fail.failCallBack == ResourcesFailCallBack::NotEnoughAmount) OnBuyFail.Raise(PlayerResourcesName::Coins);
}

void GamePlayStoreManager::OpenUpgradeButton() {
    if (upgradeButton->elementState == UIElementState::Close) upgradeButton->OpenSequance();
}

// Each part has its own event type, so each needs a handler with a matching parameter. All of them
// pass the button on as its base class.
void GamePlayStoreManager::TurbaineUpgradeHandler(TurbaineUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::CrankUpgradeHandler(CrankUpgradeButtton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::ClutchUpgradeHandler(ClutchUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::GearBoxUpgradeHandler(GearBoxUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::DifferntialUpgradeHandler(DifferntialUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::ExhustUpgradeHandler(ExhustUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::ChipTuniningUpgradeHandler(ChipTuniningUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::PistonsUpgradeHandler(PistonsUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::ShockAbsorbersUpgradeHandler(ShockAbsorbersUpgradeButton& button) {
    OnCarPartSelected(button);
}
void GamePlayStoreManager::StabilizerUpgradeHandler(StabilizerUpgradeButton& button) { OnCarPartSelected(button); }
void GamePlayStoreManager::WheelsUpgradeHandler(WheelsUpgradeButton& button) { OnCarPartSelected(button); }
