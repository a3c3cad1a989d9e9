/*
 * Steps the garage carousel through the save's cars and keeps price, buttons, lock text and
 * selection in line with the car on the turntable. A left or right press moves the index and
 * raises a request for that record's template, then reads back whichever car the spawner holds and
 * runs Checker on it. A car that the spawner announces comes in through SetData, which refreshes
 * price and buttons but leaves the index and the save alone. Checker makes only an owned car the
 * selection, and that change stays in memory until a save is made.
 */
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/change_material_for_locked_car.hpp"
#include "game/garage/carousel/garage_panel_handler.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/purchase.hpp"
#include "game/ui/framework/elements/slide_element.hpp"
#include "game/ui/menus/notices/notices.hpp"
#include "kits/car/car_controller.hpp"

namespace {

const List<Template>& Cars() { return GameManager::Instance()->carContainer->garageCarsCollection; }

// Matches by id, because the save's order need not be the catalogue's. Gives null when no template
// has the record's id.
const Template* TemplateOf(const CarData& record) {
    return Cars().Find([&](const Template& car) { return CarInfo::DataOf(car).carIDgUID == record.GUIDID; });
}

Shared<CarData> RecordOf(const CarInfo& car) { return SaveDataManager::SaveData().FindCar(car.carData->carIDgUID); }

// Cuts the fraction as Buy does, so the price shown is the sum charged: 2999.9 reads 2999 and
// costs 2999.
std::string PriceText(float price) { return std::to_string(TruncateToInt(price)); }

}  // namespace

void MainMenu_UIGaragePanelHandler::OnEnable() {
    Listen(MainMenu_UIButtonGaragePanel::OnButtonClicked, &MainMenu_UIGaragePanelHandler::HandleButtons);
    Listen(CarSpawnerGarageSelection::OnCarSpawnRcc, &MainMenu_UIGaragePanelHandler::SetData);
}

void MainMenu_UIGaragePanelHandler::Start() {
    currentIndexForSelectingCars = SaveDataManager::SaveData().currentSelectedCarIndex;
    // Until a step lands on an owned car, Home returns the index to this one.
    lastOwnedSelectedCarsIndex = currentIndexForSelectingCars;
    // The first car shown is the player's own.
    SetButtons(true, true);
}

void MainMenu_UIGaragePanelHandler::HandleButtons(const GaragePanelElement& element) {
    Selection_Button(element);
    switch (element) {
        case GaragePanelElement::BuyingButton: Buy(); break;
        case GaragePanelElement::StartButton: EnterFreeRoaming(0); break;
        case GaragePanelElement::UpgradeButton:
            OnUpgradeButton.Raise();
            // There may be no shown car yet, and ShownCar needs one.
            if (currentGaragecar) OnSetUpgradeCarData.Raise(ShownCar());
            break;
        case GaragePanelElement::HomeButton: Home(); break;
        default: break;
    }
}

void MainMenu_UIGaragePanelHandler::Selection_Button(GaragePanelElement element) {
    if (element == GaragePanelElement::LeftButton) Left_Button();
    if (element == GaragePanelElement::RightButton) Right_Button();
}

void MainMenu_UIGaragePanelHandler::Left_Button() {
    const int count = Cars().Count();
    // Wraps round: with 8 cars, left from 0 gives 7, and right from 7 gives 0.
    currentIndexForSelectingCars = currentIndexForSelectingCars <= 0 ? count - 1 : currentIndexForSelectingCars - 1;
    GetCarSpawnedInfo();
}

void MainMenu_UIGaragePanelHandler::Right_Button() {
    const int count = Cars().Count();
    currentIndexForSelectingCars = currentIndexForSelectingCars < count - 1 ? currentIndexForSelectingCars + 1 : 0;
    GetCarSpawnedInfo();
}

void MainMenu_UIGaragePanelHandler::GetCarSpawnedInfo() {
    const RecordList<CarData>& records = SaveDataManager::SaveData().cars;
    // The wrap counts the catalogue while this index reads the save's records, so an index past
    // the last record raises nothing.
    if (OnCarChangeSelection.ListenerCount() > 0 && currentIndexForSelectingCars < records.Count()) {
        const Template* car = TemplateOf(*records[currentIndexForSelectingCars]);
        OnCarChangeSelection.Raise(car != nullptr ? *car : Template());
    }
    const Ref<CarController> shown = CarSpawnerGarageSelection::Instance()->garageCar;
    if (!shown) return;
    currentGaragecar = shown->Get<CarInfo>();
    Setter();
    // The index is taken again from the car really shown, so a request that brought no new car
    // does not leave it on another record.
    currentIndexForSelectingCars = records.IndexBy(&CarData::GUIDID, currentGaragecar->carData->carIDgUID);
    Setter();
    Checker();
    OnChangeCars.Raise();
    guidOfSelectedCar.Raise(currentGaragecar->carData->carIDgUID);
}

void MainMenu_UIGaragePanelHandler::Setter() {
    if (carPrice && currentGaragecar) carPrice->text = PriceText(ShownCar().price);
}

void MainMenu_UIGaragePanelHandler::SetData(CarController& car) {
    currentGaragecar = car.Get<CarInfo>();
    currentCarDataInSaveData = RecordOf(*currentGaragecar);
    Setter();
    OnChangeCars.Raise();
    OnSetUpgradeCarData.Raise(ShownCar());
    guidOfSelectedCar.Raise(ShownCar().carIDgUID);
    // Whatever brought the car, its buttons follow it: the way home brings back an owned car without a lock check.
    SetButtons(currentCarDataInSaveData && currentCarDataInSaveData->isPurchased, true);
}

void MainMenu_UIGaragePanelHandler::Checker() {
    const Ref<CarController> shown = CarSpawnerGarageSelection::Instance()->garageCar;
    if (!shown) return;
    currentGaragecar = shown->Get<CarInfo>();
    currentCarDataInSaveData = RecordOf(*currentGaragecar);
    if (UnlockedObject) UnlockedObject->SetActive(false);
    const Ref<ChangeMaterialForLockedCar> looks = shown->Get<ChangeMaterialForLockedCar>();
    CarData* record = currentCarDataInSaveData.Get();

    // A car without a record counts as locked.
    if (record != nullptr && record->isPurchased) {
        SetButtons(true, true);
        lockedMenuUIElement->canvasGroup->alpha = 0.0f;
        // The reveal clears this flag in the record, so later visits skip the sound, the event and
        // the celebration.
        if (record->isItFirstTimeCarUnlocked) {
            OnCarUnlockSound.Raise();
            OnCarUnlock.Raise(record->carName);
            if (UnlockedObject) UnlockedObject->SetActive(true);
            if (looks) looks->UnLockingPaint();
            record->isItFirstTimeCarUnlocked = false;
            record->isPurchased = true;
        }
        SaveData& save = SaveDataManager::SaveData();
        // Stepping onto a locked car leaves these three as they were. With an owned car at 2 and a
        // locked one at 3, a step right makes the browsing index 3 while the selection stays 2,
        // which is where Home goes back to.
        lastOwnedSelectedCarsIndex = currentIndexForSelectingCars;
        save.currentSelectedCarIndex = currentIndexForSelectingCars;
        save.currentCarGUID = ShownCar().carIDgUID;
    } else {
        lockedMenuUIElement->canvasGroup->alpha = 1.0f;
        SetButtons(false, true);
        lockedMenuUIElement->ChangeText(LockedReason(ShownCar()));
        if (looks) looks->BlackItOut();
    }
    OnSetUpgradeCarData.Raise(ShownCar());
}

std::string MainMenu_UIGaragePanelHandler::LockedReason(const CarDataScriptableObject& car) const {
    // A level car with value 5 reads "REACH LEVEL 5"; the daily and weekly texts carry no number.
    switch (car.howToUnlockThis) {
        case HowToUnlockEnum::Level: return levelLockedReason + std::to_string(car.valueToUnlock);
        case HowToUnlockEnum::Tier: return tierLevelLockedReason + std::to_string(car.valueToUnlock);
        case HowToUnlockEnum::Daily: return dailyLockedReason;
        case HowToUnlockEnum::Weekly: return weeklyLockedReason;
    }
    return {};
}

void MainMenu_UIGaragePanelHandler::SetButtons(bool owned, bool move) {
    for (const Ref<MainMenu_UIButtonGaragePanel>& button : listOfGaragePanelButtonElements) {
        const GaragePanelElement kind = button->uiAction;
        const bool buying = kind == GaragePanelElement::BuyingButton;
        const bool driving = kind == GaragePanelElement::StartButton || kind == GaragePanelElement::UpgradeButton;
        if (!buying && !driving) continue;
        // The buying button never meets this, so it is disabled and slid shut for an owned car as
        // well as for a locked one.
        const bool shown = owned && driving;
        button->Get<Button>()->interactable = shown;
        if (!move) continue;
        const Ref<SlideElement> slide = button->Get<SlideElement>();
        if (!slide) continue;
        if (shown) {
            slide->Open();
        } else {
            slide->Close();
        }
    }
}

void MainMenu_UIGaragePanelHandler::Home() {
    SaveData& save = SaveDataManager::SaveData();
    // Checker stores no locked car in the save, so this asks for the last owned one. An index
    // outside the records raises nothing.
    if (OnCarChangeSelection.ListenerCount() > 0 && save.currentSelectedCarIndex >= 0 &&
        save.currentSelectedCarIndex < save.cars.Count()) {
        const Template* car = TemplateOf(*save.cars[save.currentSelectedCarIndex]);
        OnCarChangeSelection.Raise(car != nullptr ? *car : Template());
    }
    lockedMenuUIElement->canvasGroup->alpha = 0.0f;
    currentIndexForSelectingCars = lastOwnedSelectedCarsIndex;
}

void MainMenu_UIGaragePanelHandler::Buy() {
    if (!currentGaragecar) return;
    const CarDataScriptableObject& car = ShownCar();
    PayFor(*this, car.resourcesName, TruncateToInt(car.price), &MainMenu_UIGaragePanelHandler::OnConsumeSuccess,
           &MainMenu_UIGaragePanelHandler::OnConsumeFail);
}

void MainMenu_UIGaragePanelHandler::OnConsumeSuccess(const ResourcesDataCallBackSuccess&) {
    // The shown car is the one paid for: it alone is unlocked.
    CarDataScriptableObject& car = ShownCar();
    SetButtons(true, true);
    SaveData& save = SaveDataManager::SaveData();
    save.currentCarGUID = car.carIDgUID;
    // The catalogue entry has its own owned flag for the run, so it is set along with the
    // record's.
    car.isThisCarPurchased = true;
    // Testing isPurchased keeps a repeated success from counting the car twice. With 3 owned, this
    // car gets number 4 and the total becomes 4.
    if (const Shared<CarData> record = save.FindCar(car.carIDgUID); record && !record->isPurchased) {
        record->isPurchased = true;
        record->indexWhenCarIsOwned = ++save.numberOfOwnedCars;
    }
    SaveDataManager::SortMyList();
    const Ref<ChangeMaterialForLockedCar> looks = currentGaragecar->Get<ChangeMaterialForLockedCar>();
    if (looks) looks->UnLockingPaint();
    // The record must be marked as purchased by now, or this would take the locked branch and
    // black the car out again.
    Checker();
    lockedMenuUIElement->canvasGroup->alpha = 0.0f;
    GaragePanelHandler::OnCarBuyNameByCoins.Raise(car.carName);
    // Comes last, so that the changes made by Checker are saved with the purchase.
    SaveDataManager::Save();
}

void MainMenu_UIGaragePanelHandler::EnterFreeRoaming(int gameplaySceneIndex) {
    if (!GameManager::GetCurrentCar().isPurchased) return;
    GameManager::Instance()->SetGameMode(GameModeEnum::FreeRoaming);
    ScenesLoaderManager::Instance()->LoadGamePlaySceneAddressable(gameplaySceneIndex);
}

// Dereferences without a test: callers first set currentGaragecar or check that it is set.
CarDataScriptableObject& MainMenu_UIGaragePanelHandler::ShownCar() const { return *currentGaragecar->carData; }
