#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"

class CarController;
class MainMenu_PanelBase;
enum class ShowBodyCategoryPart;

/// Opens the panels that a MainMenu_UIButtonPanel names and closes the others, then takes no further switch until some
/// panel has finished opening.
class MainMenu_PanelHandler final : public ComponentSingleton<MainMenu_PanelHandler> {
public:
    static inline Event<> OnSelectPanel;       ///< The last step of a switch.
    static inline Event<> OnResetCarSelected;  ///< Previews are to be dropped.

    // What the named panels ask of the garage; each comes once for every panel of the list.
    static inline Event<Ref<CarController>> OnShowUpgradeData;
    static inline Event<> OnBackToSelection;
    static inline Event<> ResetCameraCar;
    static inline Event<ShowBodyCategoryPart> OnFirstLookAt;

    List<Ref<MainMenu_PanelBase>> listOfPanel;
    bool canClick = false;

    void HandlePanel(const List<MainMenuPanels>& names);
    void CanChange() { canClick = true; }

private:
    void OnEnable() override;
};
