#include "art/brand/brand.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/menus/home/start_button_main_menu.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {
namespace {

/// The title greets a player who has not yet driven in this run. One who comes back from a drive, a level or the
/// highway goes on to the home screen at once, as if the title had been tapped.
class EnterAfterPlay final : public Component {
public:
    explicit EnterAfterPlay(Button& start) : button(start) {}

private:
    // In the first frame's step, once every menu has started, and before that frame is drawn.
    void Update() override {
        SetEnabled(false);
        const Ref<ScenesLoaderManager> loader = ScenesLoaderManager::Instance();
        if (loader && loader->GamePlayLoaded) button->OnPointerClick({});
    }

    Ref<Button> button;
};

}  // namespace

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
    root.Add<EnterAfterPlay>(start);
    return root;
}

}  // namespace menu
