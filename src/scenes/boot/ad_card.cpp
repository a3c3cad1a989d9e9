#include "art/brand/brand.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "kits/online/ads.hpp"
#include "scenes/boot/boot_screens.hpp"

namespace {

constexpr int kAdOrder = 950;

struct Tip {
    const char* icon;
    const char* title;
    const char* text;
};

constexpr std::array kTips = {
    Tip{"sync", "HOLD THE SLIDE",
        "Tap the handbrake as you turn in, then steer the other way and stay on the throttle."},
    Tip{"local_parking", "SLOW IS SMOOTH",
        "Creep into the bay with short taps of the throttle. A straight car scores best."},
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
        const Tip& tip = kTips.at(adsShown++ % kTips.size());
        icon->name = tip.icon;
        title->text = tip.title;
        text->text = tip.text;
        Update();
    }

    void Update() override {
        if (!card->IsActiveSelf()) return;
        const int secondsLeft = CeilToInt(online::ads::SecondsLeftToWatch());
        close->interactable = secondsLeft == 0;
        closeLabel->text = secondsLeft == 0 ? "CONTINUE" : fmt::format("REWARD IN {}", secondsLeft);
    }

    size_t adsShown = 0;
};

}  // namespace

void BuildAdCard() {
    SceneObject& root = SceneObject::Create("AdCard");
    root.Add<Canvas>(kAdOrder);
    auto& ad = root.Add<AdCard>();
    SceneObject& card = root.AddChild("Card");
    card.SetActive(false);
    card.Add<Image>(brand::kNight);
    ad.card = card;
    const auto place = [&card](const char* name, Vec2 position, Vec2 size) -> SceneObject& {
        SceneObject& child = card.AddChild(name);
        child.Add<UiRect>().Pin(Vec2(0.5f), position, size);
        return child;
    };
    ad.icon = place("Icon", {0.0f, 240.0f}, Vec2(160.0f)).Add<Icon>("bolt", brand::kTeal);
    ad.title = place("Title", {0.0f, 80.0f}, {1200.0f, 96.0f}).Add<Label>("", TextStyle{Typeface::BlackItalic, 80.0f});
    ad.text = place("Text", {0.0f, -48.0f}, {1000.0f, 128.0f}).Add<Label>("", TextStyle{.size = 40.0f, .wrap = true});
    SceneObject& close = place("CloseAd", {0.0f, -240.0f}, {440.0f, 112.0f});
    close.Add<Image>(brand::kAmber, 20.0f);
    ad.close = close.Add<Button>().Wire(online::ads::Close);
    ad.close->shortcuts = {"Escape"};
    ad.closeLabel = close.AddChild("Label").Add<Label>("", TextStyle{Typeface::BlackItalic, 40.0f}, brand::kNight);
}
