/*
 * Runs the garage's car carousel: stepping, showing a car as locked or owned, buying it and
 * leaving for free roaming. A step moves `index`, announces the new car and lets `Checker` set the
 * panels, the black-out and the saved choice from the car's save record. The spawner reports back
 * which car it has put on show, and that brings `index` and `currentGUID` into line. Clicks stay
 * blocked from a step until the start or upgrade element reports that it has opened or closed.
 */
#include "game/garage/carousel/garage_panel_handler.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/change_material_for_locked_car.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/purchase.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"
#include "game/ui/framework/ui_element_base.hpp"
#include "game/ui/menus/launch/free_roam_level_select_handler.hpp"
#include "kits/car/car_controller.hpp"

namespace {

/// Steps an index through a list of `count`, wrapping at both ends.
int Wrapped(int index, int by, int count) { return count == 0 ? 0 : ((index + by) % count + count) % count; }

std::string ShownName(const Template& car) { return CarInfo::PlainName(car.Name()); }

}  // namespace

void GaragePanelHandler::OnEnable() {
    Listen(UIMenusManager::OnBuy, &GaragePanelHandler::Buy);
    Listen(UIMenusManager::OnShowHome, [this] {
        if (startElement) startElement->CloseSequance();
        if (upgradeElement) upgradeElement->CloseSequance();
    });
    Listen(UIMenusManager::OnWatchAdToUnlockCar, [] {});
    Listen(FreeRoamLevelSelectHandler::OnFreeRoamLevelSelected, &GaragePanelHandler::EnterFreeRoaming);
    Listen(CarSpawnerGarageSelection::OnCarSpawn, &GaragePanelHandler::GetCarSpawnedInfo);
    // Either element's open or close event ends the block that `Step` sets, so the arrows come
    // back whether the new car is owned or locked.
    for (const Ref<UIElementBase>& element : {startElement, upgradeElement}) {
        if (!element) continue;
        Listen(element->OnOpenElement, &GaragePanelHandler::CanClick);
        Listen(element->OnCloseElement, &GaragePanelHandler::CanClick);
    }
}

void GaragePanelHandler::SetButtons(bool interactable) const {
    for (const Ref<Button>& button : {left, right, home}) {
        if (button) button->interactable = interactable;
    }
    for (const Ref<UIElementBase>& element : {startElement, upgradeElement}) {
        if (element && element->Get<Button>()) element->Get<Button>()->interactable = interactable;
    }
}

void GaragePanelHandler::CanClick() {
    canClick = true;
    SetButtons(true);
}

std::string GaragePanelHandler::ShownId() const {
    // Needs `carContainer` set and `index` inside the collection. `Step` checks the first before
    // it gets here, and its wrapping keeps the second for a collection that has cars.
    return CarInfo::DataOf(carContainer->garageCarsCollection[index]).carIDgUID;
}

void GaragePanelHandler::Step(int by) {
    if (!canClick || !carContainer) return;
    // Closed before anything is raised, so a second click during the change is dropped rather than
    // queued.
    canClick = false;
    SetButtons(false);
    // With five cars, a step of -1 from 0 gives (-1 % 5 + 5) % 5 = 4, and +1 from 4 gives 0. The
    // added count is needed because % keeps the minus sign in C++.
    index = Wrapped(index, by, carContainer->garageCarsCollection.Count());
    const Template& car = carContainer->garageCarsCollection[index];
    if (carName) carName->text = ShownName(car);
    // Truncated just as in `Buy`, so the price shown is the price charged: 1999.9 reads and costs
    // 1999.
    if (carPrice) carPrice->text = std::to_string(TruncateToInt(CarInfo::DataOf(car).price));
    currentGUID = ShownId();
    guidOfSelectedCar.Raise(currentGUID);
    OnCarChangeSelection.Raise(car);
    // Runs after the selection event because it paints the spawner's `garageCar`, which a listener
    // may have just replaced.
    Checker();
    OnChangeCars.Raise();
}

void GaragePanelHandler::Checker() {
    SaveDataManager::SortMyList();
    SaveData& save = SaveDataManager::SaveData();
    const Shared<CarData> record = save.FindCar(ShownId());
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    const Ref<ChangeMaterialForLockedCar> looks =
        spawner && spawner->garageCar ? spawner->garageCar->Get<ChangeMaterialForLockedCar>() : nullptr;
    // A car without a save record counts as locked.
    const bool owned = record && record->isPurchased;
    for (const Ref<UIElementBase>& element : {startElement, upgradeElement}) {
        if (!element) continue;
        if (owned) {
            element->OpenSequance();
        } else {
            element->CloseSequance();
        }
    }
    if (lockedGroup) lockedGroup->alpha = owned ? 0.0f : 1.0f;
    if (!owned) {
        if (looks) looks->BlackItOut();
        // Leaves before the save is touched: looking at a locked car keeps the last owned one as
        // the player's current car.
        return;
    }
    // The flag is cleared once the reveal has started, so later visits to this car show it without
    // the fade.
    if (record->isItFirstTimeCarUnlocked) {
        if (looks) looks->UnLockingPaint();
        record->isItFirstTimeCarUnlocked = false;
        OnCarUnlock.Raise();
        SaveDataManager::SortMyList();
    }
    save.currentSelectedCarIndex = record->indexCar;
    save.currentCarGUID = record->GUIDID;
}

void GaragePanelHandler::GetCarSpawnedInfo(const std::string& carId, const std::string&) {
    if (!carContainer) return;
    currentGUID = carId;
    const int at = carContainer->garageCarsCollection.FindIndex(
        [&](const Template& car) { return CarInfo::DataOf(car).carIDgUID == carId; });
    // Lets the next step start from the car on show, also when the spawner chose it from the save.
    // An id that the catalogue lacks leaves `index` as it was.
    if (at >= 0) index = at;
    if (playerCash) playerCash->text = std::to_string(PlayerDataManager::GetResourcesValueByID("Coins"));
}

void GaragePanelHandler::Buy() {
    if (!carContainer) return;
    const CarDataScriptableObject& car = CarInfo::DataOf(carContainer->garageCarsCollection[index]);
    // Nothing is marked as bought here; that waits for the success callback.
    PayFor(*this, "Coins", TruncateToInt(car.price), &GaragePanelHandler::OnConsumeSuccess,
           &GaragePanelHandler::OnConsumeFail);
}

void GaragePanelHandler::OnConsumeSuccess(const ResourcesDataCallBackSuccess&) {
    CarDataScriptableObject& car = CarInfo::DataOf(carContainer->garageCarsCollection[index]);
    SaveData& save = SaveDataManager::SaveData();
    save.currentCarGUID = currentGUID;
    car.isThisCarPurchased = true;
    // The test for an earlier purchase keeps the count right if success is reported twice. With
    // three cars owned, the new record gets 4 and the count becomes 4; a repeat changes neither.
    if (const Shared<CarData> record = save.FindCar(currentGUID); record && !record->isPurchased) {
        record->isPurchased = true;
        record->indexWhenCarIsOwned = ++save.numberOfOwnedCars;
    }
    // Saved before the purchase is announced, so listeners run with the new state already handed
    // to the save manager.
    SaveDataManager::Save();
    OnCarBuyNameByCoins.Raise(car.carName);
    if (playerCash) playerCash->text = std::to_string(PlayerDataManager::GetResourcesValueByID("Coins"));
    for (const Ref<UIElementBase>& element : {startElement, upgradeElement}) {
        if (element) element->OpenSequance();
    }
    if (lockedGroup) lockedGroup->alpha = 0.0f;
}

void GaragePanelHandler::EnterFreeRoaming(int gameplaySceneIndex) {
    // Ownership is asked of the game manager's current car, not of `index`, and without it the
    // request is ignored.
    if (!GameManager::GetCurrentCar().isPurchased) return;
    // The mode is set and the departure announced before the load is requested, so both are in
    // place when it begins.
    GameManager::Instance()->SetGameMode(GameModeEnum::FreeRoaming);
    OnLeavingMainMenu.Raise();
    ScenesLoaderManager::Instance()->LoadGamePlaySceneAddressable(gameplaySceneIndex);
}

void MainMenuCarSelectionTest::Step(int by) {
    if (!carContainer) return;
    index = Wrapped(index, by, carContainer->garageCarsCollection.Count());
    const Template& car = carContainer->garageCarsCollection[index];
    if (carSelection) carSelection->text = ShownName(car);
    if (freeRoamLevel) {
        // Makes sure that entry 0 exists before it is written. Only that entry follows the
        // selection; further cars in the level's list stay as they are.
        if (freeRoamLevel->indexOfCars.IsEmpty()) freeRoamLevel->indexOfCars.Add(index);
        freeRoamLevel->indexOfCars[0] = index;
    }
    OnCarChangeSelection.Raise(car);
}
