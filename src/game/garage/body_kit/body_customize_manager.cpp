/*
 * Turns the choices made in the body-kit tab into previews, fitted parts and purchases for the car
 * on show. A chosen part is remembered, marked as fitted if it is already bought, and passed on by
 * name for the model to show. A purchase goes through PayFor, whose callbacks learn only the
 * result of the payment. They take the part from currentBodyData and its category from
 * currentSelectedShowCategory, so a part has to be chosen before it is bought.
 */
#include "game/garage/body_kit/body_customize_manager.hpp"

#include "game/garage/body_kit/body_customize_parts_ui_controller.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/body_kit/car_view_controller.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/cars/car_data.hpp"
#include "game/garage/purchase.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"

namespace {

CarData* ShownCar() {
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    return spawner ? spawner->CurrentCar() : nullptr;
}

}  // namespace

void BodyCustomizeManager::OnEnable() {
    Listen(CarSpawnerGarageSelection::OnCarSpawnObject, &BodyCustomizeManager::SetData);
    Listen(BodyCustomizePartsUIController::OnSelectPart, &BodyCustomizeManager::ChangeMaterial);
    Listen(BodyCustomizePartsUIController::OnBuyButton, &BodyCustomizeManager::OnBuyPart);
    Listen(MainMenu_PanelHandler::OnResetCarSelected, &BodyCustomizeManager::OnSetSelectedParts);
}

// An object without a CarViewController leaves the earlier currentCar in place.
void BodyCustomizeManager::SetData(SceneObject& playerCar) {
    if (const Ref<CarViewController> view = playerCar.Get<CarViewController>()) currentCar = view;
}

// Null means either that no car is on show or that its save lacks the part. IsBought treats both
// as not bought.
CarPartCustomizeDataDataInfoSaveData* BodyCustomizeManager::OwnershipOf(const CarBodyCustomizeDataElement& part) {
    CarData* car = ShownCar();
    if (car == nullptr) return nullptr;
    return car->carBodyCustomizeData.allParts.FindBy(&CarPartCustomizeDataDataInfoSaveData::guid, part.GUID).Get();
}

bool BodyCustomizeManager::IsBought(const CarBodyCustomizeDataElement& part) {
    const CarPartCustomizeDataDataInfoSaveData* entry = OwnershipOf(part);
    return entry != nullptr && entry->isThisPartPurchased;
}

// One pass sets the chosen part and clears the rest, writing each flag to the category's entry and
// to its twin in allParts. With A fitted and B chosen, both entries of A become false and both of
// B true. A GUID that the category lacks leaves nothing fitted there.
void BodyCustomizeManager::Fit(CarData& car, const CarBodyCustomizeDataElement& part, ShowBodyCategoryPart category) {
    CarBodyCustomizeDataDataInfoSaveData& kit = car.carBodyCustomizeData;
    for (const auto& entry : kit.Category(category)) {
        const bool fitted = entry->guid == part.GUID;
        entry->isThisPartSelected = fitted;
        if (const auto twin = kit.allParts.FindBy(&CarPartCustomizeDataDataInfoSaveData::guid, entry->guid)) {
            twin->isThisPartSelected = fitted;
        }
    }
}

void BodyCustomizeManager::ChangeMaterial(const CarBodyCustomizeDataElement& data, ShowBodyCategoryPart category) {
    currentBodyData = &data;
    currentSelectedShowCategory = category;
    // A part not yet bought is only previewed. The saved flags keep naming the fitted part, which
    // is what a reset goes back to.
    if (CarData* car = ShownCar(); car != nullptr && IsBought(data)) Fit(*car, data, category);
    OnSelectPart.Raise(data.partName, category);
}

void BodyCustomizeManager::OnBuyPart(const CarBodyCustomizeDataElement& dataSent) {
    currentBodyData = &dataSent;
    // A part that the save does not list could not be kept, so it is not sold.
    if (OwnershipOf(dataSent) == nullptr) return;
    PayFor(*this, dataSent.playerResources, dataSent.value, &BodyCustomizeManager::OnConsumeCoinsSuccess,
           &BodyCustomizeManager::OnConsumeCoinsFail);
}

void BodyCustomizeManager::OnConsumeCoinsSuccess(const ResourcesDataCallBackSuccess&) {
    // Neither pointer is checked here: OnBuyPart pays only after finding the entry, which also
    // takes a car on show.
    CarData& car = *ShownCar();
    CarPartCustomizeDataDataInfoSaveData& entry = *OwnershipOf(*currentBodyData);
    entry.isThisPartPurchased = true;
    entry.isThisPartSelected = true;
    // The flag set above reaches only allParts. Fit also marks the category's entry and clears the
    // part that was fitted before.
    Fit(car, *currentBodyData, currentSelectedShowCategory);
    // Inside the purchase's batch: the price and the part reach the disk in one write.
    SaveDataManager::Save();
    onBuyPartGA.Raise(car.carName, *currentBodyData, currentSelectedShowCategory);
    OnSuccessfullyBuy.Raise(currentBodyData->playerResources);
}

void BodyCustomizeManager::OnConsumeCoinsFail(const ResourcesDataCallBackFail& fail) {
    // Other reasons for failing raise nothing.
    if (fail.failCallBack == ResourcesFailCallBack::NotEnoughAmount) OnFailBuy.Raise(currentBodyData->playerResources);
}
