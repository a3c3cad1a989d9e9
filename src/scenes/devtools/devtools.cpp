#include "scenes/devtools/devtools.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/scene/application.hpp"
#include "game/devtools/debug_menu/achievements_debug.hpp"
#include "game/devtools/debug_menu/debug_activation.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"
#include "game/devtools/overlay/hud_fps.hpp"
#include "scenes/ui/inputs.hpp"
#include "scenes/ui/modal.hpp"

namespace devtools {
namespace {

using namespace io::Tarnwick::DebugManager;
using namespace io::Tarnwick::DebugManager::UI;

constexpr int kDebugOrder = 90;  ///< Over every screen of the game.
constexpr float kRowHeight = 64.0f;
/// In canvas units from the top left.
constexpr Rect kFrameRatePlace{{624.0f, 28.0f}, {744.0f, 100.0f}};
constexpr Rect kDebugButtonPlace{{760.0f, 28.0f}, {848.0f, 100.0f}};

/// A control's row: its title on the left, then the widget that `build` puts in the row. Every widget starts at the
/// same place, whatever its width, so that the menu reads as one column of titles and one of controls.
void ControlRow(SceneObject& root, DebugBase& control, FunctionRef<void(SceneObject& row)> build) {
    root.Add<UiRect>().size = {0.0f, kRowHeight};
    SceneObject& row = ui::Row(root, "Row", ui::Fill());
    control.Title = ui::Text(row, "", ui::kLabel.Left(), ui::Sized(420.0f, kRowHeight));
    build(row);
    ui::Spacer(row);
}

}  // namespace

void RegisterDebugTemplates() {
    Template::Register("Debug Button", [](SceneObject& root) {
        auto& control = root.Add<DebugButton>();
        ControlRow(root, control, [&](SceneObject& row) {
            control.Button = ui::SecondaryButton(row, {.name = "Run", .label = "RUN", .icon = "play_arrow"});
        });
    });
    Template::Register("Debug Drop Down", [](SceneObject& root) {
        auto& control = root.Add<DebugDropDown>();
        ControlRow(root, control, [&](SceneObject& row) { control.Dropdown = ui::Selector(row, "Choice", {}); });
    });
    Template::Register("Debug Label", [](SceneObject& root) {
        auto& control = root.Add<DebugLabel>();
        ControlRow(root, control, [&](SceneObject& row) {
            control.Text = ui::Text(row, "", ui::kLabel.In(ui::kMuted).Left(), ui::Grow());
        });
    });
    Template::Register("Debug Slider", [](SceneObject& root) {
        auto& control = root.Add<DebugSlider>();
        ControlRow(root, control, [&](SceneObject& row) {
            control.Slider = ui::SliderBar(row, "Value", ui::Sized(360.0f, kRowHeight));
            control.ValueText = ui::Text(row, "0.00", ui::kFigure, ui::Sized(140.0f, kRowHeight));
        });
    });
    Template::Register("Debug Toggle", [](SceneObject& root) {
        auto& control = root.Add<DebugToggle>();
        ControlRow(root, control, [&](SceneObject& row) { control.Toggle = ui::Switch(row, "Switch"); });
    });
    Template::Register("Debug Menu", [](SceneObject& root) {
        root.Add<Canvas>(kDebugOrder);
        const ui::ModalParts modal = ui::Modal(root, {.name = "DebugMenu", .title = "DEBUG", .icon = "bug_report"});
        ui::CloseButton(modal, "CloseDebug").Owner().Add<DebugMenuCloseButton>();
        auto& menu = root.Add<DebugMenuController>();
        SceneObject& controls =
            ui::ScrollArea(modal.body, "Controls", Layout::Flow::Column, ui::Sized(0.0f, 620.0f), 4.0f);
        controls.Get<Layout>()->inBuildOrder = false;  // The menu sorts its rows.
        menu.ControlsParent = controls.GetTransform();
        // Inactive until it is first shown, so that its controls read their values once their keys are set.
        root.SetActive(false);
    });
}

void BuildDeveloperTools() {
    Initialization::DebugManagerInitializer::Initialize();
    if (!Application::IsDevelopmentBuild()) return;

    SceneObject& canvas = ui::NewCanvas("DeveloperTools", kDebugOrder - 1);
    SceneObject& opener = ui::Panel(canvas, "DebugButton", {});
    // In the top strip between the player's bar and the balances of the menus, and over the banner of the HUD, so
    // that they cover neither the map nor a button.
    auto& button = opener.Add<DebugControllerButton>();
    button.inCanvasUnits = true;
    button.startRect = kDebugButtonPlace;
    ui::Symbol(opener, button.debugTexture, ui::kAccent, ui::Fill(8.0f));
    ui::MakeButton(opener).Wire(button, &DebugControllerButton::Open);

    SceneObject& meter = ui::Panel(canvas, "FrameRate", {});
    auto& fps = meter.Add<HUDFPS>();
    fps.inCanvasUnits = true;
    fps.startRect = kFrameRatePlace;
    fps.window = meter.Get<Image>();
    fps.window->borderWidth = 2.0f;
    fps.text = ui::Text(meter, "", ui::kLabel.Sized(22.0f), ui::Fill(4.0f));

    BuildTelemetryPanel(canvas);
    SceneObject::Create("AchievementsDebug").Add<AchievementsDebug>();
}

}  // namespace devtools
