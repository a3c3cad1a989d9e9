/*
 * Builds the sheet on which the player picks a city to roam, with a button that leads back. Each
 * button carries a component that holds its own level value, and a tap invokes that component. The
 * handler's static event brings the scene index of the choice, which goes on to the garage handler
 * to enter that scene. The sheet starts inactive, and the navigation gets its handler to show it
 * later.
 */
#include "art/menu/menu_pictures.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/menus/launch/free_roam_level_button.hpp"
#include "game/ui/menus/launch/free_roam_level_select_handler.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {
namespace {

constexpr Vec2 kCardSize{816.0f, 600.0f};

// The level sits on the button's own object, so one component type serves the way back and both
// cities.
void Choose(Button& button, FreeRoamButtonLevels level) {
    auto& choice = button.Owner().Add<FreeRoamLevelButton>();
    choice.freeRoamLevel = level;
    button.Wire(choice, &FreeRoamLevelButton::InvokeAction);
}

Button& AddCity(SceneObject& row, const ui::ButtonInfo& info, std::string subtitle, Drawing::Function picture) {
    const ui::CardParts card =
        ui::PictureCard(row, info, std::move(subtitle), std::move(picture), ui::Sized(kCardSize.x, kCardSize.y));
    card.title.style.size = ui::kTitle.style.size;
    card.subtitle.style.size = ui::kBody.style.size;

    // The card's button comes with its feedback component, so this changes the one that is there
    // and adds no second.
    const Ref<ButtonFeedBack> feedback = card.button.Get<ButtonFeedBack>();
    feedback->useStartBounceAnimation = true;
    feedback->startBounce = 0.04f;
    return card.button;
}

}  // namespace

void BuildCityPicker(const Frame& frame) {
    SceneObject& root = ui::Area(frame.sheets, "CityPicker");
    frame.navigation.freeRoamLevelPanel = root.Add<FreeRoamLevelSelectHandler>();
    root.SetActive(false);

    // Negative y is down: the column stands 176 / 3, about 58.7 units, below the middle, to allow
    // for the top bar.
    SceneObject& column = ui::Column(root, "Column", ui::At(ui::kMiddle, {0.0f, -kTopBarHeight / 3.0f}), 40.0f);
    Choose(AddSheetHeader(column, "FREE ROAM", "Back"), FreeRoamButtonLevels::back);

    SceneObject& cities = ui::Row(column, "Cities", {}, ui::kEdge);
    Choose(AddCity(cities, {.name = "DayCity", .label = "DAY CITY", .color = ui::kPrimary}, "Late sun on the harbour",
                   art::PaintCityByDay),
           FreeRoamButtonLevels::DayCityLevel);
    Choose(AddCity(cities, {.name = "NightCity", .label = "NIGHT CITY"}, "Neon signs and wet streets",
                   art::PaintCityByNight),
           FreeRoamButtonLevels::NightCityLevel);

    // The function captures nothing, so it does not depend on the frame, which lives only while
    // the scene is being built.
    FreeRoamLevelSelectHandler::OnFreeRoamLevelSelected.Subscribe(
        &frame.navigation, [](int sceneIndex) { MainMenu_UIGaragePanelHandler::EnterFreeRoaming(sceneIndex); });
}

}  // namespace menu
