#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// The button that offers a ticket for watching an ad.
class AdsShowingUIElement final : public UIElementBase {
public:
    static inline Event<> OnClickAdsForTicket;
};
