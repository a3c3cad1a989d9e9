#include "scenes/devtools/devtools.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/scene/application.hpp"
#include "game/devtools/debug_menu/achievements_debug.hpp"
#include "game/devtools/debug_menu/debug_activation.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"
#include "game/devtools/overlay/hud_fps.hpp"
#include "game/progression/achievements/achievement.hpp"
#include "scenes/ui/inputs.hpp"
#include "scenes/ui/modal.hpp"

namespace devtools {
namespace {

using namespace io::Tarnwick::DebugManager;
using namespace io::Tarnwick::DebugManager::UI;

constexpr int kDebugOrder = 90;  ///< Over every screen of the game.
constexpr float kRowHeight = 64.0f;
constexpr float kRowInset = 40.0f;  ///< From the menu's left edge to the titles.
// The strip of the developer's windows, in canvas units down from the top edge and across from its middle.
constexpr float kStripTop = 4.0f;
constexpr float kStripBottom = 44.0f;
constexpr float kStripGap = 8.0f;
constexpr float kFrameRateWidth = 112.0f;
constexpr float kDebugWidth = 64.0f;

/// A control's row: its title on the left, and the returned area on the right for its widget.
SceneObject& ControlRow(SceneObject& root, DebugBase& control) {
    root.Add<UiRect>().size = {0.0f, kRowHeight};
    SceneObject& row = ui::Row(root, "Row", ui::Fill());
    // From the left, so that every widget starts in the same column, however wide it is.
    Layout& line = *row.Get<Layout>();
    line.align = {0.0f, 0.5f};
    line.padding = {kRowInset, 0.0f};
    control.Title = ui::Text(row, "", ui::kLabel.Left(), ui::Sized(420.0f, kRowHeight));
    return row;
}

Ref<AchievementSO> Achievement(std::string_view gameId) {
    const auto* found = AchievementsContainerSO::Instance()->Achievements.Find(
        [gameId](const Ref<AchievementSO>& each) { return each->GameID == gameId; });
    return found != nullptr ? *found : nullptr;
}

}  // namespace

void RegisterDebugTemplates() {
    Template::Register("Debug Button", [](SceneObject& root) {
        auto& control = root.Add<DebugButton>();
        SceneObject& row = ControlRow(root, control);
        control.Button = ui::SecondaryButton(row, {.name = "Run", .label = "RUN", .icon = "play_arrow"});
    });
    Template::Register("Debug Drop Down", [](SceneObject& root) {
        auto& control = root.Add<DebugDropDown>();
        control.Dropdown = ui::Selector(ControlRow(root, control), "Choice", {});
    });
    Template::Register("Debug Label", [](SceneObject& root) {
        auto& control = root.Add<DebugLabel>();
        control.Text = ui::Text(ControlRow(root, control), "", ui::kLabel.In(ui::kMuted).Left(), ui::Grow());
    });
    Template::Register("Debug Slider", [](SceneObject& root) {
        auto& control = root.Add<DebugSlider>();
        SceneObject& row = ControlRow(root, control);
        control.Slider = ui::SliderBar(row, "Value", ui::Sized(360.0f, kRowHeight));
        control.ValueText = ui::Text(row, "0.00", ui::kFigure, ui::Sized(140.0f, kRowHeight));
    });
    Template::Register("Debug Toggle", [](SceneObject& root) {
        auto& control = root.Add<DebugToggle>();
        control.Toggle = ui::Switch(ControlRow(root, control), "Switch");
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
    auto& button = opener.Add<DebugControllerButton>();
    // Both windows stand side by side in the middle of the top edge, above the margin that every screen keeps
    // there: clear of the map and the banners in play, of the player's bar and the balances in the menus, at any
    // size of the screen. Either can be dragged elsewhere.
    button.besideTheHud = true;
    button.startRect = {{kStripGap / 2.0f, kStripTop}, {kStripGap / 2.0f + kDebugWidth, kStripBottom}};
    ui::Symbol(opener, button.debugTexture, ui::kAccent, ui::Fill(4.0f));
    ui::MakeButton(opener).Wire(button, &DebugControllerButton::Open);

    SceneObject& meter = ui::Panel(canvas, "FrameRate", {});
    auto& fps = meter.Add<HUDFPS>();
    fps.besideTheHud = true;
    fps.startRect = {{-kStripGap / 2.0f - kFrameRateWidth, kStripTop}, {-kStripGap / 2.0f, kStripBottom}};
    fps.window = meter.Get<Image>();
    fps.window->borderWidth = 2.0f;
    fps.text = ui::Text(meter, "", ui::kLabel.Sized(22.0f), ui::Fill(2.0f));

    BuildTelemetryPanel(canvas);
    AddAchievementsDebug();
}

void AddAchievementsDebug() {
    auto& debug = SceneObject::Create("AchievementsDebug").Add<AchievementsDebug>();
    debug.BronzeDriftSO = Achievement("BronzeDrift");
    debug.SliverDriftSO = Achievement("SliverDrift");
    debug.GoldDriftSO = Achievement("GoldDrift");
    debug.PlatinumDriftSO = Achievement("PlatinumDrift");
    debug.DriftMasterSO = Achievement("DriftMaster");
}

}  // namespace devtools
