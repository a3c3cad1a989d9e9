/*
 * Switches a button's use and its visibility together, directly for the close button and by a
 * slide for the collect button.
 */
#include "game/ui/menus/rewards/panel_buttons.hpp"

#include "engine/canvas/controls/button.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

void ShowCloseButton(Button& close, bool shown) {
    close.interactable = shown;
    close.Owner().SetActive(shown);
}

void ShowCollectButton(Button& collect, bool shown) {
    collect.interactable = shown;
    // The collect button's object must carry a MainMenu_ElementBase, which does the showing.
    const Ref<MainMenu_ElementBase> slide = collect.Get<MainMenu_ElementBase>();
    if (shown) {
        slide->Open();
    } else {
        slide->Close();
    }
}
