/*
 * Switches a button between its ready look and a dimmed one, and holds a tap until an interstitial
 * is ready. Press forwards the tap or notes its time in heldSince; LateUpdate checks for an ad,
 * forwards or drops the held tap, and redraws the button.
 */
#include "game/ui/hud/widgets/ad_offer_button.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/hud/game_play_button.hpp"

namespace {

bool AnAdIsReady() { return MaxAdsManager::instance && MaxAdsManager::instance->IsInterstitialReady(); }

}  // namespace

void AdOfferButton::Start() {
    // Saved before LateUpdate first overwrites the label and icon, as Show needs them back later.
    readyText = label->text;
    readyIcon = icon->name;
}

void AdOfferButton::Press() {
    if (AnAdIsReady()) {
        heldSince.reset();
        announcer->InvokeAction();
        return;
    }
    // A second tap while one waits changes nothing: one ad is asked for, and one paid.
    if (!heldSince) heldSince = Time::RealNow();
    gaveUp = false;
}

void AdOfferButton::LateUpdate() {
    const bool ready = AnAdIsReady();
    if (ready) gaveUp = false;
    // Readiness is tested before the time limit, so an ad that turns up just as the wait runs out
    // still gets the tap. A tap at 100.0 is dropped once the clock passes 108.0.
    if (heldSince && ready) {
        heldSince.reset();
        announcer->InvokeAction();
    } else if (heldSince && Time::RealNow() - *heldSince > kWaitTime) {
        heldSince.reset();
        gaveUp = true;
    }
    if (ready) {
        Show(readyText, readyIcon, true);
    } else {
        Show(gaveUp ? kNoAdText : kLoadingText, gaveUp ? "block" : "hourglass_top", false);
    }
}

void AdOfferButton::Show(std::string_view text, std::string_view iconName, bool ready) const {
    label->text = text;
    icon->name = iconName;
    words->alpha = ready ? 1.0f : kDimmedAlpha;
}
