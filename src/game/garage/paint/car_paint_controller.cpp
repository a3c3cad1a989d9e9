#include "game/garage/paint/car_paint_controller.hpp"

#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/cars/car_data.hpp"
#include "game/garage/paint/car_color_view_controller.hpp"
#include "game/garage/paint/car_paint_buttons_handler.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/purchase.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"

void CarPaintController::OnEnable() {
    Listen(CarSpawnerGarageSelection::OnCarSpawnObject, &CarPaintController::ChangeCurrentCar);
    Listen(CarPaintButtonsHandler::OnSelectMaterial, &CarPaintController::ChangeMaterial);
    Listen(CarPaintButtonsHandler::OnBuyButton, &CarPaintController::OnBuyPart);
    Listen(MainMenu_PanelHandler::OnResetCarSelected, &CarPaintController::OnSetSelectedPaint);
}

CarPaintCustomizeDataDataInfoSaveData* CarPaintController::RecordOf(const CarPaintDataElement& paint) {
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    CarData* car = spawner ? spawner->CurrentCar() : nullptr;
    if (car == nullptr) return nullptr;
    return car->carPaintCustomizeData.FindBy(&CarPaintCustomizeDataDataInfoSaveData::guid, paint.guid).Get();
}

void CarPaintController::ChangeCurrentCar(SceneObject& car) { currentCar = car.Get<CarColorViewController>(); }

void CarPaintController::ChangeMaterial(const CarPaintDataElement& paint, const std::string& material) {
    currentPaintData = &paint;
    if (currentCar) currentCar->Paint(paint.color, material);
}

void CarPaintController::OnBuyPart(const CarPaintDataElement& paint) {
    currentPaintData = &paint;
    // A paint that the save does not list could not be kept, so it is not sold.
    if (RecordOf(paint) == nullptr) return;
    PayFor(*this, paint.playerResources, paint.value, &CarPaintController::OnConsumeCoinsSuccess,
           &CarPaintController::OnConsumeCoinsFail);
}

void CarPaintController::OnConsumeCoinsSuccess(const ResourcesDataCallBackSuccess&) {
    CarData& car = *CarSpawnerGarageSelection::Instance()->CurrentCar();
    for (const auto& record : car.carPaintCustomizeData) {
        record->isThisPaintSelected = false;
        record->isThisPaintPurchased = false;
    }
    CarPaintCustomizeDataDataInfoSaveData& bought = *RecordOf(*currentPaintData);
    bought.isThisPaintPurchased = true;
    bought.isThisPaintSelected = true;
    // Inside the purchase's batch: the price and the paint reach the disk in one write.
    SaveDataManager::Save();
    OnColorPurchaseGA.Raise(currentCar ? currentCar->Owner().name : std::string(), *currentPaintData);
    OnSuccessfullyBuy.Raise(currentPaintData->playerResources);
}

void CarPaintController::OnConsumeCoinsFail(const ResourcesDataCallBackFail& fail) {
    if (fail.failCallBack == ResourcesFailCallBack::NotEnoughAmount) OnFailBuy.Raise(currentPaintData->playerResources);
}
