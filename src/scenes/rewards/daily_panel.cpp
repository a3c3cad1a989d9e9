/*
 * Sets up the daily rewards in three parts: the logic object with its dates and manager, the sheet
 * on which the days are shown, and the reveal that follows a claim. BuildRewardSheet supplies the
 * frame and its buttons, and the controller on the sheet's root is then tied to them. No cell is
 * built up front: the controller receives two parents and two functions that build a cell under a
 * given parent. BuildDay makes both kinds, which differ in size and glow.
 */
#include "engine/assets/data_asset.hpp"
#include "engine/canvas/controls/button.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/dates/date_handler.hpp"
#include "game/ui/menus/daily/daily_reward_element.hpp"
#include "game/ui/menus/daily/daily_reward_panel_controller.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/reveals/explosion_panel.hpp"
#include "game/ui/menus/rewards/reward_panel_mover.hpp"
#include "game/ui/menus/rewards/reward_ready_button.hpp"
#include "scenes/rewards/reward_sheet.hpp"

namespace rewards {
namespace {

// Eight cells of 148 take 1184 in width, before the gaps between them.
constexpr int kColumns = 8;
constexpr Vec2 kDaySize{148.0f, 112.0f};
// As wide as two day cells and 16 between them: 2 * 148 + 16 = 312.
constexpr Vec2 kSpecialSize{312.0f, 112.0f};

/// A day's cell: the caption, the reward's picture and amount, and the three overlays that the cell switches.
DailyRewardElement& BuildDay(SceneObject& parent, Vec2 size, Color glow) {
    SceneObject& tile = ui::Tile(parent, "Day", ui::Sized(size.x, size.y));
    // Lets the tile's own image catch the pointer, so that the whole cell answers as the button
    // made below.
    tile.Get<Image>()->blocksPointer = true;
    auto& cell = tile.Add<DailyRewardElement>();
    menu::Announce<MainMenuButton>(ui::MakeButton(tile), MainMenuUIAction::DailyRewardButton);

    cell.text = ui::Text(tile, "DAY", ui::kCaption.Left(), ui::At(ui::kTopLeft, {14.0f, 8.0f}, {100.0f, 28.0f}));
    cell.lockedImage =
        ui::Symbol(tile, "", ui::kMuted.WithAlpha(0.55f), ui::At(ui::kMiddle, {0.0f, 2.0f}, Vec2(44.0f)));

    // The glow and the bright symbol share one parent, so that a single switch shows or hides
    // both.
    SceneObject& ready = ui::Area(tile, "Ready");
    ready.Add<UiRect>();
    ui::Highlight(ready, glow, ui::kRadius);
    cell.readyImage = ui::Symbol(ready, "", glow, ui::At(ui::kMiddle, {0.0f, 2.0f}, Vec2(52.0f)));
    ready.SetActive(false);
    cell.ready = ready;

    cell.amount = ui::Text(tile, "", ui::kLabel.Sized(26.0f), ui::Across(ui::kBottom, 4.0f, 30.0f));

    // The one overlay left switched on: until the element changes it, a new cell looks locked,
    // neither ready nor claimed.
    SceneObject& locked = ui::Area(tile, "Locked");
    ui::Symbol(locked, "lock", ui::kMuted, ui::At(ui::kTopRight, {10.0f, 10.0f}, Vec2(22.0f)));
    cell.locked = locked;

    // Added last, since its veil is meant to lie over the caption, the picture and the amount.
    SceneObject& claimed = ui::Area(tile, "Claimed");
    ui::Shape(claimed, "Veil", ui::kInk.WithAlpha(0.6f), ui::kRadius);
    ui::Symbol(claimed, "check_circle", ui::kGood, ui::At(ui::kMiddle, {}, Vec2(64.0f)));
    claimed.SetActive(false);
    cell.claim = claimed;
    return cell;
}

}  // namespace

void BuildDailyRewards(const menu::Frame& frame, const menu::Home& home) {
    // The date handler comes first, so that its stamps are set before the manager's first check.
    SceneObject& logic = SceneObject::Create("DailyRewards");
    logic.Add<MonthlyDateHandler>();
    auto& manager = logic.Add<DailyRewardManager>();
    manager.dataHolder = assets::LoadFirst<DailyRewardDataHolder>();

    const RewardSheet sheet = BuildRewardSheet(
        frame, home,
        {.name = "Daily",
         .panel = MainMenuPanels::DailyPanel,
         .title = "DAILY REWARDS",
         .subtitle = "Come back every day: every seventh is special",
         .icon = "calendar_month",
         .buttonLabel = "DAILY",
         .color = ui::kPrimary,
         .addMover = [](SceneObject& root) -> RewardPanelMover& { return root.Add<DailyRewardPanelMover>(); }});
    auto& controller = sheet.root.Add<DailyRewardPanelController>();
    SceneObject& body = sheet.modal.body;
    controller.dailyRewards = ui::Grid(body, "Days", kColumns).GetTransform();
    ui::Text(body, "SPECIAL DAYS", ui::kCaption.In(ui::kPrimary).Left());
    controller.specialRewards = ui::Row(body, "SpecialDays").GetTransform();
    // Neither function captures anything, so the controller can keep and call them long after this
    // builder has returned.
    controller.dailyButton = [](SceneObject& parent) -> DailyRewardElement& {
        return BuildDay(parent, kDaySize, ui::kPrimary);
    };
    controller.specialButton = [](SceneObject& parent) -> DailyRewardElement& {
        DailyRewardElement& cell = BuildDay(parent, kSpecialSize, ui::kGems);
        // A fainter glow on the cell itself and not under Ready, so it stays lit when the ready
        // overlay is switched off.
        ui::Highlight(cell.Owner(), ui::kGems.WithAlpha(0.35f), ui::kRadius).SetActive(true);
        return cell;
    };
    sheet.collect.Wire(controller, &DailyRewardPanelController::Collect);
    controller.collectButton = sheet.collect;
    controller.closeButtonUI = sheet.close;
    SlideCollectButton(sheet.collect);
    sheet.open.Owner().Add<DailyUIAnimationButton>();

    // Placed under the popups and not under the sheet's root, so switching the sheet off does not
    // switch the reveal off with it.
    BuildExplosionReveal<DailyExplosionPanelManager, DailyExplosionPanelRewardController>(frame.popups, "DailyReveal",
                                                                                          "DAILY REWARD", "UNLOCKED!");
}

}  // namespace rewards
