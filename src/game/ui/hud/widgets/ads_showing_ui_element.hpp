#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

/// The button that offers a ticket for watching an ad. It takes one press for each opening.
class AdsShowingUIElement final : public SlideElement {
public:
    static inline Event<> OnClickAdsForTicket;

    AdsShowingUIElement();

    void Open() override;
    void Close() override;
    void ButtonAdTicket();
};

/// The notice of a coming ad. Its slides report nothing, so no panel may list it.
class AdsForceUIELement final : public SlideElement {
public:
    AdsForceUIELement();

    void Open() override;
    void Close() override;
};
