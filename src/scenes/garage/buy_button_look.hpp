#pragma once

#include "engine/canvas/paint/painter.hpp"
#include "engine/scene/component.hpp"
#include "game/core/resources/player_resources_name.hpp"

#include <functional>
#include <optional>

class Button;
class Icon;
class Image;
class Label;

/// What a buy button would buy if tapped now: the price and the currency it is paid in.
struct Offer {
    PlayerResourcesName currency = PlayerResourcesName::Coins;
    int price = 0;
};

/// The currency icons on a buy button, of which the look shows the offer's.
struct PriceTag {
    Ref<SceneObject> coins;
    Ref<SceneObject> gems;
};

/// A buy button that tells at a glance whether it can buy: bright while the purse covers the offer, dimmed with the
/// price in red while it falls short, and dimmed while there is nothing to buy. A tap still does what it always does,
/// so a purchase that cannot be paid for makes the currency counter flash.
class BuyButtonLook final : public Component {
public:
    /// Asked every frame; nothing while there is nothing the button could buy.
    using Judge = std::function<std::optional<Offer>()>;

    /// With a tag the look also writes the price on the button and shows its currency; without one, whoever owns the
    /// price label writes it.
    BuyButtonLook(Button& button, Label& priceText, Judge judge, std::optional<PriceTag> tag = {});

private:
    enum class Look { Buys, TooDear, NothingToBuy };

    void Start() override;
    void LateUpdate() override;
    void ShowPrice(const Offer& offer) const;

    Ref<Image> face;
    Ref<Label> price;
    List<Ref<Label>> words;
    List<Ref<Icon>> icons;
    Judge judge;
    std::optional<PriceTag> tag;
    Gradient brightFace;
    Color brightRim;
    Color brightShadow;
    std::optional<Look> shown;
};
