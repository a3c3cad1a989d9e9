/*
 * Repaints a buy button from the answer its judge gives in each late update. The colours set on
 * the button beforehand serve as its bright look: Start keeps them, and LateUpdate swaps between
 * them and the dimmed theme colours. The price is refreshed whenever there is an offer and a tag,
 * while the colours are touched only when the look changes.
 */
#include "scenes/garage/buy_button_look.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/resources/player_resources_controller.hpp"
#include "scenes/ui/buttons.hpp"
#include "scenes/ui/theme.hpp"

// Inactive children count too, or the currency icon that is hidden now would miss the recolouring.
BuyButtonLook::BuyButtonLook(Button& button, Label& priceText, Judge judgeOffer, std::optional<PriceTag> priceTag)
    : face(button.Get<Image>()),
      price(priceText),
      words(ui::ContentOf(button).GetAllInChildren<Label>(Inactive::Include)),
      icons(ui::ContentOf(button).GetAllInChildren<Icon>(Inactive::Include)),
      judge(std::move(judgeOffer)),
      tag(priceTag) {}

void BuyButtonLook::Start() {
    brightFace = face->gradient;
    brightRim = face->borderColor;
    brightShadow = face->shadowColor;
}

void BuyButtonLook::LateUpdate() {
    const std::optional<Offer> offer = judge();
    if (offer && tag) ShowPrice(*offer);
    Look look = Look::NothingToBuy;
    if (offer) {
        // A price below one is refused as a shortfall is.
        const bool affordable =
            offer->price >= 1 && PlayerResourcesController::GetResourcesValueByID(offer->currency) >= offer->price;
        look = affordable ? Look::Buys : Look::TooDear;
    }
    // Nothing has been shown before the first pass, so that one always paints.
    if (look == shown) return;
    shown = look;
    const bool bright = look == Look::Buys;
    face->gradient = bright ? brightFace : Gradient{ui::kRaised.Scaled(1.15f), ui::kRaised.Scaled(0.8f)};
    face->borderColor = bright ? brightRim : ui::kHairline;
    face->shadowColor = bright ? brightShadow : ui::kShadow;
    for (const Ref<Label>& word : words) word->color = bright ? ui::kInk : ui::kMuted;
    for (const Ref<Icon>& icon : icons) icon->color = bright ? ui::kInk : ui::kMuted;
    // Comes after the loop over the words, which would otherwise paint over the red if the price
    // is among them.
    if (look == Look::TooDear) price->color = ui::kBad;
}

void BuyButtonLook::ShowPrice(const Offer& offer) const {
    std::string figure = std::to_string(offer.price);
    if (price->text != figure) price->text = std::move(figure);
    const bool gems = offer.currency == PlayerResourcesName::Gems;
    if (tag->coins) tag->coins->SetActive(!gems);
    if (tag->gems) tag->gems->SetActive(gems);
}
