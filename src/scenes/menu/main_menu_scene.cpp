/*
 * Puts the main menu together: first the showroom, the canvases and the switchers, then each
 * screen upon them. The frame carries references to these shared objects, and every builder that
 * takes it adds its parts to them. The home screen comes before the screens that put their cards
 * and buttons on it.
 */
#include "game/ui/framework/effects/blur.hpp"
#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/main_menu_manager.hpp"
#include "scenes/garage/garage.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/scenes.hpp"
#include "scenes/scoring/scoring.hpp"
#include "scenes/sound/scene_sound.hpp"

namespace {

// The gaps of ten leave room for another canvas between two of these. The blur covers the screens
// but not the sheets, the top bar or the popups.
enum CanvasOrder { kScreensOrder = 10, kBlurOrder = 20, kSheetsOrder = 30, kTopOrder = 40, kPopupsOrder = 50 };

Canvas& BuildBlur() {
    SceneObject& root = ui::NewCanvas("Blur", kBlurOrder);
    root.Add<ControlBLurCanvas>().material = ui::Blur(root);
    root.SetActive(false);
    return *root.Get<Canvas>();
}

menu::Frame BuildFrame() {
    SceneObject& logic = SceneObject::Create("MainMenuManager");
    logic.Add<MainMenuManager>();
    // The frame is const, yet the objects behind its references are not, so builders can still
    // fill in the navigation and the lists of menus.
    const menu::Frame frame{
        .showroom = BuildShowroom(),
        .screens = ui::NewCanvas("Screens", kScreensOrder),
        .sheets = ui::NewCanvas("Sheets", kSheetsOrder),
        .top = ui::NewCanvas("Top", kTopOrder),
        .popups = ui::NewCanvas("Popups", kPopupsOrder),
        .logic = logic,
        .navigation = logic.Add<UIMenusManager>(),
        .menus = logic.Add<MainMenu_MenuHandler>(),
        .rewardPanels = logic.Add<MainMenu_HomeMenuHandler>(),
    };
    frame.navigation.blurCanvas = BuildBlur();
    return frame;
}

}  // namespace

void BuildMainMenuScene() {
    const menu::Frame frame = BuildFrame();
    AddMenuSound();

    menu::BuildTopBar(frame);
    const menu::Home home = menu::BuildHome(frame);
    // This adds the valet card, so swapping it with the next call would swap the two cards in the
    // row and their slide times.
    menu::BuildLevelSelect(frame, home);
    menu::AddGarageCard(frame, home);
    rewards::BuildDailyRewards(frame, home);
    rewards::BuildWeeklyRewards(frame, home);
    BuildGarage(frame);
    menu::BuildCityPicker(frame);
    menu::BuildSettings(frame);

    menu::BuildNotices(frame);
    // The start screen is an argument, so it is built before the level-up panels that receive it.
    scoring::BuildLevelUpPanels(frame.popups, menu::BuildStartScreen(frame));
}
