#include "game/garage/paint/car_paint_buttons_handler.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/paint/car_paint_controller.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/tabs/category_buttons_handler.hpp"

namespace {

bool IsOwned(const CarPaintDataElement& paint) {
    const CarPaintCustomizeDataDataInfoSaveData* record = CarPaintController::RecordOf(paint);
    return record != nullptr && record->isThisPaintPurchased;
}

bool IsSelected(const CarPaintDataElement& paint) {
    const CarPaintCustomizeDataDataInfoSaveData* record = CarPaintController::RecordOf(paint);
    return record != nullptr && record->isThisPaintSelected;
}

}  // namespace

void CarPaintButtonUI::Init(const CarPaintDataElement& paint, const std::string& material, const std::string&) {
    elementData = &paint;
    paintMaterial = material;
    paintImage->color = paint.color;
}

void CarPaintButtonUI::Select() {
    if (!paintMaterial.empty() && elementData != nullptr) OnSelectMaterial.Raise(*elementData, paintMaterial, *this);
}

void CarPaintButtonsHandler::OnEnable() {
    Listen(CarPaintButtonUI::OnSelectMaterial, &CarPaintButtonsHandler::OnMaterialSelect);
    Listen(MainMenu_UIGaragePanelHandler::OnSetUpgradeCarData, &CarPaintButtonsHandler::SetUp);
    Listen(BuyPaintCutomizeUIButton::OnClick, &CarPaintButtonsHandler::OnBuyPaint);
    Listen(CategoryButtonsHandler::OnChangeCategory, &CarPaintButtonsHandler::ReselectPaintButton);
}

void CarPaintButtonsHandler::SetUp(CarDataScriptableObject& car) {
    if (car.carPaintData) Init(*car.carPaintData);
}

void CarPaintButtonsHandler::Init(CarPaintDataHolder& paints) {
    if (currentCarPaintData.Get() == &paints) return;
    currentCarPaintData = paints;
    for (const Ref<CarPaintButtonUI>& swatch : paintButtonList) {
        if (swatch) Destroy(swatch->Owner());
    }
    paintButtonList.Clear();
    for (const auto& paint : paints.listOfCarPaintData) {
        CarPaintButtonUI& swatch = *paintButtonTemplate.Instantiate(buttonsParent).Get<CarPaintButtonUI>();
        swatch.Owner().name = paint->partPaint;
        if (const Ref<Button> tap = swatch.Owner().GetInChildren<Button>()) tap->Owner().name = paint->partPaint;
        currentButton = swatch;
        swatch.Init(*paint, paints.carMaterial, paints.sprite);
        paintButtonList.Add(swatch);
        if (IsSelected(*paint)) OnMaterialSelect(*paint, paints.carMaterial, swatch);
    }
}

void CarPaintButtonsHandler::OnMaterialSelect(const CarPaintDataElement& paint, const std::string& material,
                                              CarPaintButtonUI& swatch) {
    for (const Ref<CarPaintButtonUI>& each : paintButtonList) {
        if (each) each->frames->SetActive(each.Get() == &swatch);
    }
    currentDataSelected = &paint;
    bodyPaintButton->value->text = std::to_string(paint.value);
    OnSelectMaterial.Raise(paint, material);
    OnShowBuy(!IsOwned(paint));
}

void CarPaintButtonsHandler::OnShowBuy(bool show) {
    const Ref<Button> button = bodyPaintButton->Get<Button>();
    if (button) button->interactable = show;
    if (show) {
        if (currentDataSelected != nullptr) bodyPaintButton->value->text = std::to_string(currentDataSelected->value);
        bodyPaintButton->Open();
    } else {
        bodyPaintButton->Close();
    }
}

void CarPaintButtonsHandler::OnBuyPaint() {
    if (currentDataSelected == nullptr) return;
    OnBuyButton.Raise(*currentDataSelected);
    OnShowBuy(!IsOwned(*currentDataSelected));
}

void CarPaintButtonsHandler::ReselectPaintButton() {
    if (paintButtonList.IsEmpty()) return;
    const CarData* car = CarSpawnerGarageSelection::Instance()->CurrentCar();
    if (car == nullptr || car->carPaintCustomizeData.IsEmpty()) return;
    for (const Ref<CarPaintButtonUI>& swatch : paintButtonList) {
        if (swatch && swatch->elementData != nullptr) swatch->frames->SetActive(IsSelected(*swatch->elementData));
    }
}
