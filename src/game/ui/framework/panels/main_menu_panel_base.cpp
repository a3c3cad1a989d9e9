/*
 * Makes a main menu panel obey every request to open or close, and locks its buttons while it
 * moves.
 */
#include "game/ui/framework/panels/main_menu_panel_base.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"

void MainMenu_PanelBase::Open() {
    // The state is first forced to the opposite, so that an opening counts even if the panel was
    // already open.
    panelState = PanelState::Close;
    Owner().SetActive(true);
    PanleBase::Open();
}

void MainMenu_PanelBase::HandleOnOpen() {
    panelState = PanelState::Close;
    DisableButtonsOnOpen();
    PanleBase::HandleOnOpen();
}

void MainMenu_PanelBase::OpenFinished() {
    PanleBase::OpenFinished();
    // The buttons answer again before Finished lets MainMenu_PanelHandler accept the next switch.
    EnableButtons();
    Finished.Raise();
}

void MainMenu_PanelBase::Close() {
    PanleBase::Close();
    HandleOnClose();
}

void MainMenu_PanelBase::HandleOnClose() {
    panelState = PanelState::Open;
    DisableButtonsOnClose();
    PanleBase::HandleOnClose();
}

void MainMenu_PanelBase::SetInteractable(const List<Ref<UIElementBase>>& elements, bool interactable) {
    for (const Ref<UIElementBase>& element : elements) {
        // An element's own button takes precedence over its group; one with neither is passed
        // over.
        if (const Ref<Button> button = element->Get<Button>()) {
            button->interactable = interactable;
        } else if (const Ref<UiGroup> group = element->Get<UiGroup>()) {
            // A bar of buttons that slides as one: none of them answers while it comes or goes.
            group->interactable = interactable;
        }
    }
}
