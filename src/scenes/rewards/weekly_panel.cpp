/*
 * Builds the weekly part of the main menu: an object that holds the week's logic, a sheet that
 * shows the challenges beside their prize, and the reveal of a claimed reward. The logic object
 * gets its data from two assets. The sheet's controller gets two empty containers and two
 * functions that build a cell in them, so the cells themselves are not made while the menu is
 * being built. Each builder leaves its texts and pictures blank and hands the cell component
 * references to them. Within a tile, the order of creation is also the order of drawing.
 */
#include "engine/assets/data_asset.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "game/progression/dates/date_handler.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "game/ui/menus/reveals/explosion_panel.hpp"
#include "game/ui/menus/rewards/reward_panel_mover.hpp"
#include "game/ui/menus/rewards/reward_ready_button.hpp"
#include "game/ui/menus/weekly/weekly_reward_elements.hpp"
#include "game/ui/menus/weekly/weekly_reward_panel_controller.hpp"
#include "scenes/rewards/reward_sheet.hpp"

namespace rewards {
namespace {

// These sizes serve both the cells and the containers that hold them. Side by side they take 880 +
// 32 + 380 = 1292 of the sheet's default width of 1400. Four challenges stand 4 x 118 = 472 high,
// which leaves 48 for gaps before they outgrow the prize's 520.
constexpr Vec2 kChallengeSize{880.0f, 118.0f};
constexpr Vec2 kPrizeSize{380.0f, 520.0f};

/// The overlays that a cell switches: its ready glow, its lock and its claimed mark.
void AddOverlays(SceneObject& tile, WeeklyCellBase& cell, Color glow) {
    // Both cell builders call this last, because what is added later is drawn on top and the
    // overlays must cover the cell's content.
    SceneObject& ready = ui::Area(tile, "Ready");
    ui::Highlight(ready, glow, ui::kRadius);
    // The ready and claimed overlays start switched off while the lock stays on, so a new cell
    // reads as locked until its state is set.
    ready.SetActive(false);
    cell.ready = ready;

    SceneObject& locked = ui::Area(tile, "Locked");
    ui::Symbol(locked, "lock", ui::kMuted, ui::At(ui::kTopRight, {14.0f, 14.0f}, Vec2(26.0f)));
    cell.locked = locked;

    SceneObject& claimed = ui::Area(tile, "Claimed");
    // The veil comes before the check mark, so that it dims the tile but not the mark.
    ui::Shape(claimed, "Veil", ui::kInk.WithAlpha(0.55f), ui::kRadius);
    ui::Symbol(claimed, "check_circle", ui::kGood, ui::At(ui::kMiddleRight, {32.0f, 0.0f}, Vec2(64.0f)));
    claimed.SetActive(false);
    cell.claim = claimed;
}

/// Slots for what the cell's challenge pays, in a row or a column of its own.
void AddPayout(SceneObject& payouts, WeeklyCellBase& cell, Color color) {
    // Both slots are made for every cell, whatever its challenge pays, and start blank. The cell
    // keeps the slot as well as its icon and label, in the order in which they stand on the
    // screen.
    constexpr int kMostRewards = 2;
    for (int i = 0; i < kMostRewards; ++i) {
        SceneObject& slot = ui::Row(payouts, "Pays", {}, 8.0f);
        Icon& icon = ui::Symbol(slot, "", color, ui::Sized(30.0f, 30.0f));
        Label& amount = ui::Text(slot, "", ui::kFigure.Sized(26.0f));
        cell.payout.Add({slot, icon, amount});
    }
}

// Makes the whole tile a button that announces a weekly reward tap. The tile must already have an
// Image, which has to block the pointer for the tap to land on it.
Button& Tappable(SceneObject& tile) {
    tile.Get<Image>()->blocksPointer = true;
    return menu::Announce<MainMenuButton>(ui::MakeButton(tile), MainMenuUIAction::WeeklyRewardButton);
}

// The controller receives this as a function, so the signature, a parent in and a cell out, has to
// fit its weeklyButton. The text column starts at 124: the picture's 20 + 80, and a gap of 24.
WeeklyRewardElement& BuildChallenge(SceneObject& parent) {
    SceneObject& tile = ui::Tile(parent, "Challenge", ui::Sized(kChallengeSize.x, kChallengeSize.y));
    auto& cell = tile.Add<WeeklyRewardElement>();
    Tappable(tile);
    // The first label is the cell's unseen tag; the second is its caption.
    cell.text = ui::Text(tile, "", ui::kCaption.In(kClear), ui::At(ui::kTopLeft, {}, Vec2(1.0f)));
    // The locked picture lies under the picture that is always shown.
    const ui::Place picture = ui::At(ui::kMiddleLeft, {20.0f, 0.0f}, Vec2(80.0f));
    // Both pictures use the same place, so the one made second covers the first exactly.
    cell.lockedImage = ui::IconTile(tile, "", ui::kMuted, picture);
    cell.readyImage = ui::IconTile(tile, "", ui::kAccent, picture);
    cell.text1 = ui::Text(tile, "", ui::kCaption.Left(), ui::At(ui::kTopLeft, {124.0f, 14.0f}, {300.0f, 28.0f}));
    cell.progressionText =
        ui::Text(tile, "", ui::kFigure.Left().Sized(32.0f), ui::At(ui::kTopLeft, {124.0f, 42.0f}, {600.0f, 40.0f}));
    AddPayout(ui::Column(tile, "Payout", ui::At(ui::kMiddleRight, {28.0f, 0.0f}, {0.0f, 0.0f}), 4.0f), cell,
              ui::kPrimary);
    // With a height of 118, the bar's top edge is 118 - 16 - 12 = 90 from the top, 8 below the
    // progress figure, which ends at 82.
    cell.progressionBar =
        ui::Bar(tile, "Progress", ui::kAccent, ui::At(ui::kBottomLeft, {124.0f, 16.0f}, {640.0f, 12.0f}));
    // The bar's handle is its fill, so its parent is the track. A second fill goes on that same
    // track, over the first, and stays unseen while its amount is 0.
    cell.completeBar = ui::BarFill(cell.progressionBar->GetTransform().Parent()->Owner(), ui::kGood);
    cell.completeBar->fillAmount = 0.0f;
    AddOverlays(tile, cell, ui::kAccent);
    return cell;
}

// The two labels swap roles here: text is the visible heading and text1 the unseen tag, the
// reverse of a challenge cell. Code that handles both kinds through their base must allow for
// that.
WeeklyPrizeElement& BuildPrize(SceneObject& parent) {
    SceneObject& tile = ui::Tile(parent, "Prize", ui::Sized(kPrizeSize.x, kPrizeSize.y));
    auto& cell = tile.Add<WeeklyPrizeElement>();
    Tappable(tile);
    cell.text = ui::Text(tile, "", ui::kHeading.In(ui::kPrimary), ui::Across(ui::kTop, 28.0f, 56.0f));
    cell.text1 = ui::Text(tile, "", ui::kCaption.In(kClear), ui::At(ui::kTopLeft, {}, Vec2(1.0f)));
    ui::Shape(tile, "Glow", ui::kPrimary.WithAlpha(0.12f), ui::kRound,
              ui::At(ui::kMiddle, {0.0f, 20.0f}, Vec2(240.0f)));
    const ui::Place picture = ui::At(ui::kMiddle, {0.0f, 20.0f}, Vec2(160.0f));
    cell.lockedImage = ui::Symbol(tile, "", ui::kMuted, picture);
    cell.readyImage = ui::Symbol(tile, "", ui::kPrimary, picture);
    // The payout row starts 124 above the bottom edge, clear of the note below it, which ends at
    // 32 + 80 = 112.
    AddPayout(ui::Row(tile, "Payout", ui::At(ui::kBottom, {0.0f, 124.0f}), 24.0f), cell, ui::kPrimary);
    ui::Text(tile, "Claim all four challenges of the week", ui::kBody.Wrapped(),
             ui::Across(ui::kBottom, 32.0f, 80.0f, 32.0f));
    AddOverlays(tile, cell, ui::kPrimary);
    return cell;
}

}  // namespace

void BuildWeeklyRewards(const menu::Frame& frame, const menu::Home& home) {
    // The date handler comes first, so that the week's stamp is set before the manager's first check.
    SceneObject& logic = SceneObject::Create("WeeklyRewards");
    logic.Add<WeeklyDateHandler>();
    auto& manager = logic.Add<WeeklyRewardManager>();
    // The assets are looked up by type alone, so no name has to match here.
    manager.dataHolder = assets::LoadFirst<WeeklyChallengesDataHolder>();
    manager.prizeHolder = assets::LoadFirst<WeeklyPrizeDataHolder>();

    const RewardSheet sheet = BuildRewardSheet(
        frame, home,
        {.name = "Weekly",
         .panel = MainMenuPanels::WeeklyPanel,
         .title = "WEEKLY CHALLENGES",
         .subtitle = "Four new challenges and a prize every week",
         .icon = "emoji_events",
         .buttonLabel = "WEEKLY",
         .color = ui::kAccent,
         .addMover = [](SceneObject& root) -> RewardPanelMover& { return root.Add<WeeklyRewardPanelMover>(); }});
    // The controller joins the panel and the mover on the sheet's root object.
    auto& controller = sheet.root.Add<WeeklyRewardPanelController>();
    SceneObject& row = ui::Row(sheet.modal.body, "Week", {}, 32.0f);
    controller.WeeklyRewards = ui::Column(row, "Challenges", ui::Sized(kChallengeSize.x)).GetTransform();
    controller.WeeklySpicalRewards = ui::Area(row, "PrizeCell", ui::Sized(kPrizeSize.x, kPrizeSize.y)).GetTransform();
    controller.weeklyButton = BuildChallenge;
    controller.weeklySpicalButton = BuildPrize;
    // One press has two receivers. The controller is wired first and the collector second, and the
    // order of wiring decides which of them hears it first.
    sheet.collect.Wire(controller, &WeeklyRewardPanelController::Collect);
    sheet.collect.Wire(sheet.collect.Owner().Add<CollectWeeklyChallenge>(), &CollectWeeklyChallenge::Collect);
    controller.collectButton = sheet.collect;
    controller.closeButtonUI = sheet.close;
    // This reads the button's position at the moment of the call and takes it as the shown place,
    // with the hidden one 400 lower.
    SlideCollectButton(sheet.collect);
    sheet.open.Owner().Add<WeeklyUIButtonAnamation>();

    // The reveal hangs on the popups layer and not on the sheet, so it does not depend on the
    // sheet being active.
    BuildExplosionReveal<WeeklyExplosionPanelManager, WeeklyExplosionPanelRewardController>(
        frame.popups, "WeeklyReveal", "WEEKLY REWARD", "COMPLETED!");
}

}  // namespace rewards
