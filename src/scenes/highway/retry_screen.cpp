/*
 * Builds the modal shown among the HUD's results after a wreck, with the count-down in its header
 * and two buttons in its footer. Giving up calls the same handler method that is named for the
 * count-down's end, while watching the ad goes to a component on that button. The handler sits
 * among the HUD's listeners, outside the modal, and is given the modal's menu.
 */
#include "scenes/highway/retry_screen.hpp"

#include "game/ui/framework/menus/level_result_menus.hpp"
#include "game/ui/hud/highway/high_way_ui_handler.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/widgets.hpp"

using namespace ui;

namespace {

constexpr float kRingSize = 80.0f;

/// A ring that empties as the offer runs out, with the seconds in it, beside the title: where nothing is missed while
/// it is hidden.
void BuildCountDown(SceneObject& parent) {
    SceneObject& holder = Area(parent, "CountDown", Sized(kRingSize, kRingSize));
    auto& countDown = holder.Add<HighWayCountDownAfterLose>();
    // The count-down component is on the holder and its visible parts are under this child, so
    // hiding the face does not switch the component off.
    SceneObject& face = Area(holder, "Face");
    countDown.face = face;
    countDown.uiFill = Gauge(face, "Ring", kPrimary, {.from = 0.0f, .to = 360.0f, .width = 7.0f});
    countDown.uiText = Text(face, "", kFigure.Sized(34.0f), Fill());
}

}  // namespace

void BuildRetryScreen(const Hud& hud) {
    const ModalParts modal = Modal(
        hud.results, {.name = "RetryScreen", .title = "WRECKED", .icon = "car_crash", .width = 880.0f, .color = kBad});
    auto& menu = modal.root.Add<HighWayFailRetryMenu>();
    Text(modal.body, "Your car is burning out. Watch an ad to have it mended, and drive on from here.", kBody);
    BuildCountDown(modal.header);

    Divider(modal.frame);
    SceneObject& footer = Footer(modal);
    auto& handler = hud.listeners.Add<HighWayUIHandler>();
    handler.highwayFailRetry = menu;
    SecondaryButton(footer, {"GiveUp", "GIVE UP", "flag", "Escape"}, Grow())
        .Wire(handler, &HighWayUIHandler::OnCountDownEnded);
    Button& watch = PrimaryButton(footer, {"WatchAd", "WATCH AD", "smart_display", "Return"}, Grow(1.3f));
    watch.Wire(watch.Owner().Add<HighWayRetryWatchAd>(), &HighWayRetryWatchAd::Button_WatchAd);
}
