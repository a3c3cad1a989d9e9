/*
 * Builds the pause screen, the level-up screen and the first choice of steering. The two screens
 * start hidden, and their roots are given to the hub, while their buttons are bound to
 * GamePlayUIAction values rather than to functions of their own. The pause screen and the first
 * choice share one pair of steering tiles, wired to whichever choice component is passed in. The
 * setting decides whether there is a retry button and whether the level-up button has a face.
 */
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/widgets/control_choice.hpp"
#include "game/ui/hud/widgets/texts.hpp"
#include "scenes/hud/hud_parts_internal.hpp"
#include "scenes/sound/scene_sound.hpp"
#include "scenes/ui/widgets.hpp"

namespace hud {
namespace {

using namespace ui;

void PaintArrows(const Painter& painter, const Rect& rect) {
    // Both discs are sized from the height alone. At a height of 100 the radius is 36 and the
    // centres lie 40.32 either side of the middle, which leaves 8.64 between the discs and makes
    // the pair about 153 wide, so the picture must be at least that much wider than tall.
    const float radius = rect.Size().y * 0.36f;
    for (const auto& [side, icon] : {std::pair(-1.0f, "chevron_left"), std::pair(1.0f, "chevron_right")}) {
        const Vec2 middle = rect.Center() + Vec2(side * radius * 1.12f, 0.0f);
        painter.Box({middle - radius, middle + radius},
                    {.color = kInk, .radius = radius, .borderWidth = kHairlineWidth, .borderColor = kMuted});
        painter.Symbol(icon, middle, radius * 1.4f, kText);
    }
}

// References to parts that belong to the scene, held only while the tiles are being wired.
struct SchemeTile {
    Button& button;
    SceneObject& mark;
};

SchemeTile BuildSchemeTile(SceneObject& row, const ButtonInfo& info, const Drawing::Function& picture) {
    SceneObject& tile = Tile(row, info.name, Grow(1.0f, {0.0f, 168.0f}));
    // The image is used without a check, so Tile has to come with one. Blocking the pointer makes
    // the tile itself take the press.
    tile.Get<Image>()->blocksPointer = true;
    SceneObject& mark = Highlight(tile);
    Picture(tile, "Picture", picture, Fill(kGap, 56.0f, kGap, kGap));
    Text(tile, info.label, kLabel.Sized(26.0f), Across(kBottom, 14.0f, 36.0f));
    return {MakeButton(tile), mark};
}

/// Two pictures to choose between, wired to `choice`; returns the wheel's mark and the arrows'.
template <class Choice>
std::pair<Ref<SceneObject>, Ref<SceneObject>> BuildSchemeTiles(SceneObject& parent, Choice& choice,
                                                               const Place& place) {
    SceneObject& row = Row(parent, "Schemes", place);
    const SchemeTile arrows = BuildSchemeTile(row, {"ChooseArrows", "Arrows"}, PaintArrows);
    const SchemeTile wheel = BuildSchemeTile(row, {"ChooseWheel", "Wheel"}, PaintSteeringWheel);
    arrows.button.Wire(choice, &Choice::ArrowsControl_Button);
    wheel.button.Wire(choice, &Choice::SteeringWheelControl_Button);
    wheel.mark.SetActive(false);
    // The wheel's mark goes first although the arrows' tile is built first. Callers unpack the
    // pair with std::tie into fields of the same type, so a swapped order would still compile and
    // mark the wrong tile.
    return {wheel.mark, arrows.mark};
}

// Pause and level-up both close through the same action and the same Escape key; only the label
// and the place differ.
void AddResumeButton(SceneObject& footer, std::string label, const Place& place) {
    Bind(PrimaryButton(footer, {"Resume", std::move(label), "play_arrow", "Escape"}, place), GamePlayUIAction::Resume);
}

}  // namespace

void BuildPauseScreen(const Hud& hud, SceneObject& parent, Setting setting) {
    const ModalParts modal =
        Modal(parent, {.name = "PauseScreen", .title = "PAUSED", .icon = "pause", .width = 1120.0f, .dims = false});
    // One width for the sliders and the steering tiles, so that the controls line up from row to
    // row.
    const Place control = Sized(664.0f);
    Slider& music = SliderBar(NamedRow(modal.body, "Music", "music_note"), "MusicVolume", control);
    Slider& effects = SliderBar(NamedRow(modal.body, "Effects", "volume_up"), "EffectsVolume", control);
    AddPlayVolumeControl(hud.listeners, music, effects);

    // The choice is added to the listeners and not to the modal, so hiding the screen does not
    // switch it off.
    auto& choice = hud.listeners.Add<GamePlayControllerChoice>();
    std::tie(choice.driftMarkSteeringWheels, choice.driftMarkArrows) =
        BuildSchemeTiles(NamedRow(modal.body, "Steering", "sports_esports"), choice, control);

    Divider(modal.frame);
    SceneObject& footer = Footer(modal);
    Bind(SecondaryButton(footer, {"MainMenu", "MENU", "home"}, Grow(0.8f)), GamePlayUIAction::MainMenu);
    if (setting == Setting::Hotel) {
        Bind(SecondaryButton(footer, {"Retry", "RETRY", "replay"}, Grow()), GamePlayUIAction::Retry);
    }
    Button& endDrive = SecondaryButton(footer, {"EndDrive", "END DRIVE", "sports_score"}, Grow());
    // The button is built in every setting, and the hub is given its object, through which it can
    // be shown or hidden.
    hud.hub.endDriveButton = Bind(endDrive, GamePlayUIAction::EndGameResultFreeMode).Owner();
    AddResumeButton(footer, "RESUME", Grow(1.1f));

    modal.root.SetActive(false);
    hud.hub.pausePanel = modal.root;
}

void BuildLevelUpScreen(const Hud& hud, SceneObject& parent, Setting setting) {
    const ModalParts modal = Modal(
        parent,
        {.name = "LevelUpScreen", .title = "LEVEL UP", .icon = "military_tech", .width = 800.0f, .color = kPrimary});
    Text(modal.body, "REPUTATION LEVEL", kCaption);
    Label& level = Text(modal.body, "", kDisplay.Sized(176.0f).In(kPrimary));
    Text(modal.body, "Your reward is waiting in the main menu.", kBody);
    AddResumeButton(Footer(modal), "DRIVE ON", Grow());
    modal.root.SetActive(false);
    hud.hub.levelupPanel = modal.root;

    // Where there are no encounters the hub keeps this active all the time, so it has a face only in the city.
    SceneObject& holder = Area(hud.minimap, "LevelUpButton");
    // The hub gets the holder and LevelUpNotice gets the button inside it, so each has an active
    // flag of its own. The button is seen only while both are active.
    hud.hub.levelUpButton = holder;
    if (setting != Setting::City) return;

    const Place besideMinimap = At(kTopLeft, {kEdge + kMinimapSize + 24.0f, kEdge});
    Button& button = IconButton(holder, {"LevelUp", "LEVEL UP", "military_tech", "", kPrimary}, besideMinimap);
    Badge(Bind(button, GamePlayUIAction::LevelUpPanel).Owner());
    button.Owner().SetActive(false);
    auto& notice = hud.listeners.Add<LevelUpNotice>();
    notice.level = level;
    notice.buttonFace = button.Owner();
}

/// It stands over the steering that it is about, and leaves the road and every control free.
void BuildFirstControlChoice(SceneObject& parent) {
    SceneObject& card = Panel(parent, "FirstControlChoice", At(kBottomLeft, {kEdge, 288.0f}, {464.0f, 0.0f}));
    Arrange(card, Layout::Flow::Column, kGap, Vec2(24.0f));
    Text(card, "CHOOSE YOUR STEERING", kFigure.Sized(30.0f));
    // Unlike the pause screen's choice, this component sits on the card itself, so it is switched
    // off together with the card.
    auto& choice = card.Add<FirstTimeChocePanel>();
    std::tie(choice.SteeringWheels, choice.MarkArrows) = BuildSchemeTiles(card, choice, {});
}

}  // namespace hud
