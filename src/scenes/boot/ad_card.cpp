/*
 * Covers the game with a driving tip while an ad runs, and lets the player leave once the watching
 * time is over. BuildAdCard puts the component on the canvas root and hands it the widgets of a
 * hidden child. The ad service's screen event then shows or hides that child, and Update counts
 * down on the button. Pressing the button only asks the service to close; the card goes away when
 * the service reports that no format is on screen.
 */
#include "art/brand/brand.hpp"
#include "kits/online/ads.hpp"
#include "scenes/boot/boot_screens.hpp"
#include "scenes/ui/buttons.hpp"

namespace {

constexpr char kCloseText[] = "CONTINUE";

struct Tip {
    const char* icon;
    const char* title;
    const char* text;
};

constexpr std::array kTips = {
    Tip{"sync", "HOLD THE SLIDE",
        "Tap the handbrake as you turn in, then steer the other way and stay on the throttle."},
    Tip{"local_parking", "SLOW IS SMOOTH",
        "Creep into the bay with short taps of the throttle, and straighten up before you stop."},
    Tip{"bolt", "SAVE YOUR NITRO", "Nitro does most on a long straight. Line the car up first, then let it go."},
    Tip{"trending_up", "KEEP THE COMBO",
        "Chain drifts, near misses and overtakes: the multiplier grows while you keep scoring."},
    Tip{"local_police", "MIND THE PATROLS",
        "Hit a police car and the chase is on. Keep moving, and put corners between you."},
    Tip{"build", "VISIT THE GARAGE", "Coins buy upgrades, body kits and paint. A higher top speed wins races."},
};

/// Shows the next tip whenever the ad service puts an ad on screen.
class AdCard final : public Component {
public:
    Ref<SceneObject> card;
    Ref<Icon> icon;
    Ref<Label> title;
    Ref<Label> text;
    Ref<Button> close;
    Ref<Label> closeLabel;

private:
    void OnEnable() override { Listen(online::ads::OnScreenChanged, &AdCard::HandleScreenChanged); }

    void HandleScreenChanged(std::optional<online::ads::Format> format) {
        card->SetActive(format.has_value());
        if (!format) return;
        // The count is taken before it is raised, so the first ad gets tip 0, the sixth tip 5, and
        // the seventh starts again, as 6 % 6 is 0.
        const Tip& tip = kTips.at(adsShown++ % kTips.size());
        icon->name = tip.icon;
        title->text = tip.title;
        text->text = tip.text;
        // Called at once so that the button never shows the state left by the previous ad.
        Update();
    }

    void Update() override {
        if (!card->IsActiveSelf()) return;
        // Rounded up so that the button stays locked through the last fraction: 4.2 s left reads
        // as 5, 0.2 s as 1, and only 0 unlocks it.
        const int secondsLeft = CeilToInt(online::ads::SecondsLeftToWatch());
        close->interactable = secondsLeft == 0;
        closeLabel->text = secondsLeft == 0 ? kCloseText : fmt::format("REWARD IN {}", secondsLeft);
    }

    size_t adsShown = 0;
};

}  // namespace

void BuildAdCard() {
    constexpr float kWidth = 1120.0f;
    constexpr float kTextHeight = 128.0f;

    SceneObject& root = ui::NewCanvas("AdCard", kAdOrder);
    SceneObject& card = ui::Area(root, "Card");
    // Only the card is switched off. The component sits on the root, which stays active, so it can
    // hear the event that brings the card up.
    card.SetActive(false);
    ui::Picture(card, "Harbour",
                [](const Painter& painter, const Rect& rect) { brand::PaintHarbour(painter, rect, Time::RealNow()); });
    // Takes the taps that miss the button, which would otherwise reach the canvases below.
    ui::Shape(card, "Shade", ui::kInk.WithAlpha(0.15f), 0.0f).blocksPointer = true;

    auto& ad = root.Add<AdCard>();
    ad.card = card;
    // The rows fill the height closely: the text ends at 352 + 128 = 480 from the top, and the
    // button begins at 672 - 56 - 112 = 504.
    SceneObject& panel = ui::Panel(card, "Tip", ui::At(ui::kMiddle, {0.0f, 24.0f}, {kWidth, 672.0f}));
    panel.Get<Image>()->color = ui::kInk;
    ad.icon = ui::IconTile(panel, kTips.front().icon, ui::kAccent, ui::At(ui::kTop, {0.0f, 56.0f}, Vec2(128.0f)));
    ui::Text(panel, "DRIVING TIP", ui::kCaption.Sized(28.0f).In(ui::kAccent), ui::Across(ui::kTop, 208.0f, 40.0f));
    ad.title = ui::Text(panel, "", ui::kTitle.Sized(80.0f), ui::Across(ui::kTop, 248.0f, 96.0f, ui::kEdge));
    ad.text = ui::Text(panel, "", ui::kBody.Sized(36.0f), ui::Across(ui::kTop, 352.0f, kTextHeight, 2.0f * ui::kEdge));
    ad.close = ui::PrimaryButton(panel, {.name = "CloseAd", .label = kCloseText, .key = "Escape"},
                                 ui::At(ui::kBottom, {0.0f, 56.0f}, {480.0f, 112.0f}))
                   .Wire(online::ads::Close);
    ad.closeLabel = ui::ContentOf(*ad.close).GetInChildren<Label>();
}
