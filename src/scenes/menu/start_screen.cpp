#include "art/brand/brand.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/menus/home/start_button_main_menu.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {

SceneObject& BuildStartScreen(const Frame& frame) {
    constexpr float kShadeHeight = 320.0f;
    const Color shade = kWhite.WithAlpha(0.75f);
    const Color none = kWhite.WithAlpha(0.0f);

    SceneObject& root = ui::Area(frame.top, "Start").Add<Image>(kClear).Owner();
    ui::Shape(root, "TopShade", brand::kNight, 0.0f, ui::Across(ui::kTop, 0.0f, kShadeHeight)).gradient = {shade, none};
    ui::Shape(root, "Shade", brand::kNight, 0.0f, ui::Across(ui::kBottom, 0.0f, kShadeHeight)).gradient = {none, shade};
    ui::Picture(root, "WordMark", brand::PaintWordMark, ui::At(ui::kTop, {0.0f, ui::kEdge}, {800.0f, 208.0f}));

    auto& prompt = root.Add<StartButtonMainMenu>();
    SceneObject& row = ui::Row(root, "Prompt", ui::At(ui::kBottom, {0.0f, 64.0f}), 24.0f);
    prompt.startText = ui::Text(row, "TAP TO START", ui::kHeading.With(&TextStyle::letterSpacing, 0.12f));
    ui::KeyCap(row, "Return");

    // The whole screen is the button, so it neither swells nor dims.
    Button& start = ui::MakeButton(root, {.key = "Return"});
    start.pressedTint = kWhite;
    root.Get<ButtonFeedBack>()->highlightScale = 1.0f;
    LeadTo(start, MainMenuMenus::Home_Menu)
        .Wire(frame.navigation, &UIMenusManager::ShowHomeFirstTime)
        .Wire(prompt, &StartButtonMainMenu::TurnOff);
    return root;
}

}  // namespace menu
