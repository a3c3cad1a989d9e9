#pragma once

#include "game/garage/tabs/main_category_panel.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"

class Button;
class CarController;
class UpgradeMenuBottomPanel;

/// A tab of the customisation screen. Its open look is an animator's, or else a mark that it shows.
class MainCategoryButtonUI final : public ActionButton<MainCategoryPanel> {
public:
    Ref<Animator> animator;
    Ref<SceneObject> openMark;
    bool stateOpen = false;

    void OnOpen();
    void OnClose();
};

/// The tab bar of the customisation screen: parts, body kit and paint. The last two are only for a car with a kit.
class CategoryButtonsHandler final : public Component {
public:
    static inline Event<> OnChangeCategory;  ///< After every choice of a tab.
    static inline Event<> OnResetCategory;   ///< The garage is back at the carousel.
    static inline Event<> OnCategoryPartsSelected;
    static inline Event<> OnCategoryPaintSelected;

    List<Ref<MainCategoryButtonUI>> listOfButtons;

    void Init(const Ref<CarController>& car);
    void HandleButton(const MainCategoryPanel& tab);
    void ResetData();

private:
    void OnEnable() override;

    Ref<CarController> car;
};

/// Holds the customisation screen's bottom panels by tab; which one shows is the panel switcher's business.
class MainCategoryController final : public Component {
public:
    static inline Event<> OnSelectPanel;       ///< Never raised.
    static inline Event<> OnResetCarSelected;  ///< Never raised.

    List<Ref<UpgradeMenuBottomPanel>> listOfCategoryPanels;
    Ref<UpgradeMenuBottomPanel> currentOpenedPanel;
    Ref<UpgradeMenuBottomPanel> currentSearchedPanel;

    void HandlePanel(const MainCategoryPanel&) {}

private:
    void OnEnable() override { Listen(MainCategoryButtonUI::OnButtonClicked, &MainCategoryController::HandlePanel); }
};
