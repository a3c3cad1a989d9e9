/*
 * Two sliding elements share one slide time. The first switches its button together with the
 * inherited slide; the second runs its slides itself and records its state only once a slide has
 * completed.
 */
#include "game/ui/hud/widgets/ads_showing_ui_element.hpp"

#include "engine/canvas/controls/button.hpp"

namespace {

constexpr float kSlideInTime = 0.1f;  ///< Seconds.

}  // namespace

AdsShowingUIElement::AdsShowingUIElement() { durationToMove = kSlideInTime; }

void AdsShowingUIElement::Open() {
    Get<Button>()->interactable = true;
    SlideElement::Open();
}

void AdsShowingUIElement::Close() {
    Get<Button>()->interactable = false;
    SlideElement::Close();
}

// The event goes out before the button is switched off, so listeners still find it interactable.
void AdsShowingUIElement::ButtonAdTicket() {
    OnClickAdsForTicket.Raise();
    Get<Button>()->interactable = false;
}

AdsForceUIELement::AdsForceUIELement() {
    durationToMove = kSlideInTime;
    opensUnscaled = closesUnscaled = false;
}

void AdsForceUIELement::Open() {
    SlideIn().OnComplete([this] { elementState = UIElementState::Open; });
}

void AdsForceUIELement::Close() {
    SlideOut().OnComplete([this] { elementState = UIElementState::Close; });
}
