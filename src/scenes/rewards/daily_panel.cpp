#include "engine/assets/data_asset.hpp"
#include "engine/canvas/controls/button.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/dates/date_handler.hpp"
#include "game/ui/menus/daily/daily_reward_element.hpp"
#include "game/ui/menus/daily/daily_reward_panel_controller.hpp"
#include "game/ui/menus/daily/daily_ui_animation_button.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/reveals/explosion_panel.hpp"
#include "game/ui/menus/rewards/reward_panel_mover.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/ui/modal.hpp"

namespace rewards {
namespace {

constexpr int kColumns = 8;
constexpr Vec2 kDaySize{148.0f, 112.0f};
constexpr Vec2 kSpecialSize{312.0f, 112.0f};
constexpr float kSheetDrop = 44.0f;  ///< Below the middle, to clear the top bar.

/// A day's cell: the caption, the reward's picture and amount, and the three overlays that the cell switches.
DailyRewardElement& BuildDay(SceneObject& parent, Vec2 size, Color glow) {
    SceneObject& tile = ui::Tile(parent, "Day", ui::Sized(size.x, size.y));
    tile.Get<Image>()->blocksPointer = true;
    auto& cell = tile.Add<DailyRewardElement>();
    menu::Announce<MainMenuButton>(ui::MakeButton(tile), MainMenuUIAction::DailyRewardButton);

    cell.text = ui::Text(tile, "DAY", ui::kCaption.Left(), ui::At(ui::kTopLeft, {14.0f, 8.0f}, {100.0f, 28.0f}));
    cell.lockedImage =
        ui::Symbol(tile, "", ui::kMuted.WithAlpha(0.55f), ui::At(ui::kMiddle, {0.0f, 2.0f}, Vec2(44.0f)));

    SceneObject& ready = ui::Area(tile, "Ready");
    ready.Add<UiRect>();
    ui::Highlight(ready, glow, ui::kRadius);
    cell.readyImage = ui::Symbol(ready, "", glow, ui::At(ui::kMiddle, {0.0f, 2.0f}, Vec2(52.0f)));
    ready.SetActive(false);
    cell.ready = ready;

    cell.amount = ui::Text(tile, "", ui::kLabel.Sized(26.0f), ui::Across(ui::kBottom, 4.0f, 30.0f));

    SceneObject& locked = ui::Area(tile, "Locked");
    ui::Symbol(locked, "lock", ui::kMuted, ui::At(ui::kTopRight, {10.0f, 10.0f}, Vec2(22.0f)));
    cell.locked = locked;

    SceneObject& claimed = ui::Area(tile, "Claimed");
    ui::Shape(claimed, "Veil", ui::kInk.WithAlpha(0.6f), ui::kRadius);
    ui::Symbol(claimed, "check_circle", ui::kGood, ui::At(ui::kMiddle, {}, Vec2(64.0f)));
    claimed.SetActive(false);
    cell.claim = claimed;
    return cell;
}

Button& BuildSheet(const menu::Frame& frame, DailyRewardPanelController& controller, RewardPanelMover& mover) {
    const ui::ModalParts modal = ui::Modal(frame.sheets, {.name = "DailyPanel",
                                                          .title = "DAILY REWARDS",
                                                          .icon = "calendar_month",
                                                          .width = 1400.0f,
                                                          .color = ui::kPrimary});
    ui::Text(modal.header, "Come back every day: every seventh is special", ui::kBody.Right(),
             ui::Sized(620.0f, 48.0f));
    Button& close = ui::CloseButton(modal, "CloseDaily");

    controller.dailyRewards = ui::Grid(modal.body, "Days", kColumns).GetTransform();
    ui::Text(modal.body, "SPECIAL DAYS", ui::kCaption.In(ui::kPrimary).Left());
    controller.specialRewards = ui::Row(modal.body, "SpecialDays").GetTransform();
    controller.dailyButton = [](SceneObject& parent) -> DailyRewardElement& {
        return BuildDay(parent, kDaySize, ui::kPrimary);
    };
    controller.specialButton = [](SceneObject& parent) -> DailyRewardElement& {
        DailyRewardElement& cell = BuildDay(parent, kSpecialSize, ui::kGems);
        ui::Highlight(cell.Owner(), ui::kGems.WithAlpha(0.35f), ui::kRadius).SetActive(true);
        return cell;
    };

    SceneObject& footer = ui::Footer(modal);
    Button& collect =
        ui::PrimaryButton(footer, {.name = "Collect", .label = "COLLECT ALL", .icon = "redeem"}, ui::Grow());
    collect.Wire(controller, &DailyRewardPanelController::Collect);
    controller.collectButton = collect;
    controller.closeButtonUI = close;

    UiRect& sheet = *modal.frame.Get<UiRect>();
    mover.objectToMove = sheet;
    mover.onOpenPostion = ui::Marker(sheet, "Shown", {0.0f, -kSheetDrop});
    mover.onClosePosition = ui::Marker(sheet, "Hidden", menu::kBelowScreen);
    sheet.SetPosition(mover.onClosePosition->Position());
    mover.closeButton = modal.root;
    modal.root.SetActive(false);
    mover.closing = close;
    return collect;
}

}  // namespace

void BuildDailyRewards(const menu::Frame& frame, const menu::Home& home) {
    // The date handler comes first, so that its stamps are set before the manager's first check.
    SceneObject& logic = SceneObject::Create("DailyRewards");
    logic.Add<MonthlyDateHandler>();
    auto& manager = logic.Add<DailyRewardManager>();
    manager.dataHolder = assets::LoadFirst<DailyRewardDataHolder>();

    SceneObject& panelRoot = ui::Area(frame.sheets, "Daily");
    auto& panel = panelRoot.Add<MainMenu_PanelBase>();
    panel.namePanel = MainMenuPanels::DailyPanel;
    frame.rewardPanels.listOfPanels.Add(panel);
    auto& controller = panelRoot.Add<DailyRewardPanelController>();
    auto& mover = panelRoot.Add<DailyRewardPanelMover>();
    Button& collect = BuildSheet(frame, controller, mover);
    const Vec2 shown = collect.Get<UiRect>()->Position();
    collect.Owner().Add<MainMenu_ElementBase>().SetPlaces(shown, shown + Vec2(0.0f, -400.0f));

    Button& close = *controller.closeButtonUI;
    close.Wire(mover, &RewardPanelMover::Close);
    menu::Announce<MainMenu_HomePanelUIButton>(close, MainMenuPanels::ClosePanel);

    Button& open = ui::IconButton(home.rewardRail, {.name = "Daily", .label = "DAILY", .icon = "calendar_month"});
    menu::Announce<MainMenu_HomePanelUIButton>(open, MainMenuPanels::DailyPanel);
    open.Wire(mover, &RewardPanelMover::HandleOnOpen);
    open.Owner().Add<DailyUIAnimationButton>();

    BuildExplosionReveal<DailyExplosionPanelManager, DailyExplosionPanelRewardController>(frame.popups, "DailyReveal",
                                                                                          "DAILY REWARD", "UNLOCKED!");
}

}  // namespace rewards
