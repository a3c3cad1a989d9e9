#include "game/core/catalogue/cars_init.hpp"

#include "engine/scene/scene_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/paint/paint_catalogue.hpp"

namespace {

RecordList<CarData>& Records() { return SaveDataManager::SaveData().cars; }

void SyncRecord(CarDataScriptableObject& car) {
    Shared<CarData> record = Records().FindBy(&CarData::carName, car.carName);
    if (!record) record = Records().AddNew({.carName = car.carName});
    record->GUIDID = car.carIDgUID;
    record->carPrice = car.price;
    record->carUpgrades = car.carUpgrades;
    car.carUpgradeData = record;
    car.isThisCarPurchased = record->isPurchased;
}

void OwnFromTheStart(CarDataScriptableObject& car) {
    car.isThisCarPurchased = true;
    car.isItFirstTimeCarUnlocked = false;
    if (const auto record = SaveDataManager::SaveData().FindCar(car.carIDgUID)) {
        record->isPurchased = true;
        record->isItFirstTimeCarUnlocked = false;
    }
}

void Renumber(const CarContainerScriptableObject& catalogue) {
    int owned = 0;
    for (const auto& record : Records()) {
        record->indexCar = catalogue.garageCarsCollection.FindIndex(
            [&](const Template& car) { return CarInfo::DataOf(car).carIDgUID == record->GUIDID; });
        if (record->isPurchased) record->indexWhenCarIsOwned = owned++;
    }
    SaveDataManager::SaveData().numberOfOwnedCars = owned;
}

void FillIfEmpty(RecordList<CarPartCustomizeDataDataInfoSaveData>& saved,
                 const RecordList<CarBodyCustomizeDataElement>& parts) {
    if (!saved.IsEmpty()) return;
    for (const auto& part : parts) saved.AddNew({part->GUID, part->partName, part->defaultPart, part->defaultPart});
}

void FillBodyKit(CarBodyCustomizeDataDataInfoSaveData& saved, const CarBodyCustomizeDataHolder& kit) {
    for (const ShowBodyCategoryPart category : kBodyCategories) {
        FillIfEmpty(saved.Category(category), kit.Category(category).listOfParts);
    }
    FillIfEmpty(saved.allParts, kit.allParts);
}

void FillPaints(RecordList<CarPaintCustomizeDataDataInfoSaveData>& saved, const CarPaintDataHolder& paints) {
    if (!saved.IsEmpty()) return;
    for (const auto& paint : paints.listOfCarPaintData) {
        saved.AddNew({paint->guid, paint->partPaint, paint->defaultPaint, paint->defaultPaint, paint->color});
    }
}

}  // namespace

void CarsInit::OnCreate() { SceneManager::KeepAcrossScenes(Owner()); }

void CarsInit::OnEnable() { Listen(SaveDataManager::OnRecordReplaced, &CarsInit::SyncWithCatalogue); }

void CarsInit::Start() { SyncWithCatalogue(); }

void CarsInit::SyncWithCatalogue() {
    const CarContainerScriptableObject& garageContanier = *GameManager::Instance()->carContainer;

    for (const Template& garageCar : garageContanier.garageCarsCollection) {
        garageCar.Get<CarInfo>()->SetName();
        SyncRecord(CarInfo::DataOf(garageCar));
    }
    OwnFromTheStart(CarInfo::DataOf(garageContanier.firstPlayerCar));
    for (const Template& car : garageContanier.firstCarsPlayerOwns) OwnFromTheStart(CarInfo::DataOf(car));
    Renumber(garageContanier);
    SaveDataManager::SortMyList();

    for (const Template& garageCar : garageContanier.garageCarsCollection) {
        const CarDataScriptableObject& car = CarInfo::DataOf(garageCar);
        CarData& record = *SaveDataManager::SaveData().FindCar(car.carIDgUID);
        if (car.carBodyCustomizeData) FillBodyKit(record.carBodyCustomizeData, *car.carBodyCustomizeData);
        if (car.carPaintData) FillPaints(record.carPaintCustomizeData, *car.carPaintData);
    }
}
