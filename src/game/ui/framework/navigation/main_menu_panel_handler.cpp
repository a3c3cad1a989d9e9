/*
 * Switches the main menu's panels by name and tells the garage what the new panels need. A switch
 * locks the handler, and the Finished event of a panel unlocks it through CanChange.
 */
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"

#include "game/garage/body_kit/body_kit_save_data.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/ui/framework/panels/main_menu_panel_base.hpp"

void MainMenu_PanelHandler::OnEnable() {
    Listen(MainMenu_UIButtonPanel::OnButtonClicked, &MainMenu_PanelHandler::HandlePanel);
    Listen(MainMenu_PanelBase::Finished, &MainMenu_PanelHandler::CanChange);
}

void MainMenu_PanelHandler::HandlePanel(const List<MainMenuPanels>& names) {
    // It starts out false, so requests are dropped until a first panel has finished opening.
    if (!canClick) return;
    const bool toCategories = names.Contains(MainMenuPanels::CategoryGaragePanel);
    const bool toSelection = names.Contains(MainMenuPanels::GarageCarSelectionPanel);
    const bool toBodyKits = names.Contains(MainMenuPanels::CustomizePartsPanel);
    const bool toWholeCar = toSelection || names.Contains(MainMenuPanels::PaintPartsPanel) ||
                            names.Contains(MainMenuPanels::UpgradePartsPanel);

    for (const Ref<MainMenu_PanelBase>& panel : listOfPanel) {
        const bool named = names.Contains(panel->namePanel);
        if (named || toCategories) panel->Owner().SetActive(true);
        // The spawner is asked for its car only if somebody listens, so without listeners its
        // instance is not touched.
        if (toCategories && OnShowUpgradeData.ListenerCount() > 0) {
            OnShowUpgradeData.Raise(CarSpawnerGarageSelection::Instance()->garageCar);
        }
        if (named) {
            panel->HandleOnOpen();
        } else {
            panel->HandleOnClose();
        }

        if (toWholeCar || toBodyKits) panel->Owner().SetActive(true);
        // With five panels in the list, OnResetCarSelected comes six times: five times here and
        // once after the loop.
        if (toSelection) {
            OnBackToSelection.Raise();
            OnResetCarSelected.Raise();
        }
        if (toWholeCar) ResetCameraCar.Raise();
        if (toBodyKits) OnFirstLookAt.Raise(ShowBodyCategoryPart::FrontBumper);
    }
    canClick = false;
    OnResetCarSelected.Raise();
    OnSelectPanel.Raise();
}
