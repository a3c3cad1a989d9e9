#pragma once

#include "game/ui/framework/navigation/main_menu_buttons.hpp"
#include "game/ui/framework/panle_base.hpp"

/// A panel of the main menu that is switched by name. It follows every opening and closing, whatever state it was in.
/// Its elements' buttons, or a bar's whole group of them, are locked from the start of either until it has next opened.
class MainMenu_PanelBase final : public PanleBase {
public:
    /// Any such panel has finished opening.
    static inline Event<> Finished;

    MainMenuPanels namePanel = MainMenuPanels::PlayerStateLevelPanel;

    MainMenu_PanelBase() : PanleBase({.resetBy = Replays::None, .resetsWhenDisabled = false}) {}

    void Open() override;
    void HandleOnOpen() override;
    void Close() override;
    void HandleOnClose() override;

private:
    void OpenFinished() override;

    void DisableButtonsOnOpen() const { SetInteractable(openUIElementsList, false); }
    void DisableButtonsOnClose() const { SetInteractable(closeUIElementsList, false); }
    void EnableButtons() const { SetInteractable(openUIElementsList, true); }
    static void SetInteractable(const List<Ref<UIElementBase>>& elements, bool interactable);
};
