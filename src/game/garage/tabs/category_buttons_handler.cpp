#include "game/garage/tabs/category_buttons_handler.hpp"

#include "engine/animation/animator.hpp"
#include "engine/canvas/controls/button.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"
#include "kits/car/car_controller.hpp"

void MainCategoryButtonUI::OnOpen() {
    if (animator) animator->SetTrigger("Open");
    if (openMark) openMark->SetActive(true);
    stateOpen = true;
}

void MainCategoryButtonUI::OnClose() {
    if (animator) animator->SetTrigger("Close");
    if (openMark) openMark->SetActive(false);
    stateOpen = false;
}

void CategoryButtonsHandler::OnEnable() {
    Listen(MainCategoryButtonUI::OnButtonClicked, &CategoryButtonsHandler::HandleButton);
    Listen(MainMenu_PanelHandler::OnShowUpgradeData, &CategoryButtonsHandler::Init);
    Listen(MainMenu_PanelHandler::OnBackToSelection, &CategoryButtonsHandler::ResetData);
}

void CategoryButtonsHandler::Init(const Ref<CarController>& shown) {
    if (shown == car) return;
    HandleButton(MainCategoryPanel::Show_Parts);
    car = shown;
    const bool hasKit = shown && shown->Get<CarInfo>()->carData->carBodyCustomizeData;
    for (const MainCategoryPanel tab : {MainCategoryPanel::Show_Body, MainCategoryPanel::Show_Paint}) {
        const Ref<MainCategoryButtonUI>* button =
            listOfButtons.Find([tab](const Ref<MainCategoryButtonUI>& each) { return each->uiAction == tab; });
        if (button != nullptr) (*button)->Get<Button>()->interactable = hasKit;
    }
}

void CategoryButtonsHandler::HandleButton(const MainCategoryPanel& tab) {
    const Ref<MainMenu_PanelHandler> panels = MainMenu_PanelHandler::Instance();
    if (!panels || !panels->canClick) return;
    for (const Ref<MainCategoryButtonUI>& button : listOfButtons) {
        if (button->stateOpen) button->OnClose();
        if (button->uiAction == tab) button->OnOpen();
    }
    if (tab == MainCategoryPanel::Show_Parts) OnCategoryPartsSelected.Raise();
    if (tab == MainCategoryPanel::Show_Paint) OnCategoryPaintSelected.Raise();
    OnChangeCategory.Raise();
}

void CategoryButtonsHandler::ResetData() {
    car = nullptr;
    OnResetCategory.Raise();
}
